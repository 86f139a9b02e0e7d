// The layout editor's steps that ask the operator or write the store. The confirmation box and
// the store come in as seams, so each path (changed or not, answer yes or no, write working or
// failing) is a plain async function.
import type { Layout } from '../../model/layoutTypes';
import { editorOn, isReadOnly, markedSaved, type LayoutEditorState } from './layoutEditorState';

export interface ConfirmRequest {
  title: string;
  message: string;
  confirmLabel: string;
}

export type Confirm = (request: ConfirmRequest) => Promise<boolean>;

export interface LayoutWrites {
  saveLayout(layout: Layout): Promise<boolean>;
  deleteLayout(id: string): Promise<boolean>;
  layoutForOutput(outputKey: string): Layout;
}

export const SAVE_FAILED = 'Não foi possível salvar o layout no arquivo local.';

export const DISCARD_CHANGES: ConfirmRequest = {
  title: 'Descartar alterações',
  message: 'Este layout tem alterações que não foram salvas. Deseja descartá-las?',
  confirmLabel: 'Descartar',
};

/** Whether the working copy may be dropped: at once when unchanged, else when the operator says so. */
export function mayDiscard(state: LayoutEditorState, confirm: Confirm): Promise<boolean> {
  return state.changed ? confirm(DISCARD_CHANGES) : Promise.resolve(true);
}

export interface WriteOutcome {
  state: LayoutEditorState;
  /** The notice to show, or null when all went well. */
  failure: string | null;
}

/** "Salvar layout": built-ins are never saved; a failed file write keeps the changed mark. */
export async function savedWorking(state: LayoutEditorState, store: LayoutWrites): Promise<WriteOutcome> {
  if (isReadOnly(state) || !state.changed) return { state, failure: null };
  const ok = await store.saveLayout(state.working);
  return ok ? { state: markedSaved(state), failure: null } : { state, failure: SAVE_FAILED };
}

/**
 * "Excluir": asks, deletes (outputs using it go back to their default) and goes on with a copy
 * of the audience output's layout. Null when the operator refused.
 */
export async function deletedWorking(state: LayoutEditorState, store: LayoutWrites, confirm: Confirm): Promise<WriteOutcome | null> {
  if (isReadOnly(state)) return null;
  const yes = await confirm({
    title: 'Excluir layout',
    message: `Excluir o layout "${state.working.name}"? Saídas que usam este layout voltam ao padrão.`,
    confirmLabel: 'Excluir',
  });
  if (!yes) return null;
  const ok = await store.deleteLayout(state.working.id);
  return { state: editorOn(store.layoutForOutput('main'), state.sample), failure: ok ? null : SAVE_FAILED };
}
