// What one monitor card of the outputs panel offers: the kind its selector shows and the action
// of its button. Pure.
import type { OutputKind } from '../../model/layoutTypes';
import { outputKind } from '../../render/outputFrame';
import type { ScreenRecord } from './screenRecords';

export const CARD_KINDS: ReadonlyArray<{ value: Exclude<OutputKind, 'obs'>; label: string }> = [
  { value: 'main', label: 'Auditório (Principal)' },
  { value: 'stage', label: 'Palco (Stage Display)' },
  { value: 'lobby', label: 'Lobby / Transmissão' },
  { value: 'background', label: 'Apenas Fundo (Background)' },
];

/** The kind picked on the card since the panel opened, else the open output's, else by label. */
export function cardKind(record: ScreenRecord, open: ScreenRecord | undefined, picked: OutputKind | undefined): OutputKind {
  return picked ?? outputKind({ forcedType: open?.forcedType, label: record.label });
}

export type CardAction = 'Ativar' | 'Atualizar' | 'Desativar';

export function cardAction(open: ScreenRecord | undefined, kind: OutputKind): CardAction {
  if (!open) return 'Ativar';
  return open.forcedType === kind ? 'Desativar' : 'Atualizar';
}
