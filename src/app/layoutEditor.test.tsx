import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { MotionGlobalConfig } from 'motion/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { installFileAccess } from '../lib/fileAccess';
import { StoreProvider } from '../lib/store/StoreProvider';
import { LayoutEditorMount } from '../live/layoutEditor/LayoutEditorMount';
import type { Schedule } from '../model/records';
import { defaultTheme } from '../model/theme';
import { layoutStore } from '../render/layoutStore';
import { memoryFiles } from '../test/memoryFiles';
import { openedControlStore } from '../test/openedControlStore';

const disk = memoryFiles({}, '/docs');
const FILE = '/docs/HinovaPro/layouts/layouts.json';
const schedule: Schedule = {
  id: 's1', name: 'Culto', date: '2026-03-15', songs: [{ id: 1, title: 'Santo', artist: 'Coral', slides: ['Santo, santo'] }],
  theme: defaultTheme(), createdAt: '2026-03-01T00:00:00.000Z', updatedAt: '2026-03-01T00:00:00.000Z',
};

async function openEditor() {
  const store = openedControlStore(schedule);
  render(<StoreProvider store={store}><LayoutEditorMount /></StoreProvider>);
  await act(async () => store.getState().actions.layoutEditor.open());
  const dialog = screen.getByRole('dialog', { name: 'Layouts de Saída' });
  return { store, dialog, isOpen: () => store.getState().state.layoutEditor.open };
}

const key = (init: KeyboardEventInit, target: Element = document.body) =>
  act(async () => void fireEvent.keyDown(target, { bubbles: true, cancelable: true, ...init }));
const click = (element: Element) => act(async () => void fireEvent.click(element));
const layerRow = (dialog: HTMLElement, id: string) => dialog.querySelector(`[data-layer-row="${id}"] button`)!;
const field = (dialog: HTMLElement, label: string) => within(dialog).getByLabelText(label) as HTMLInputElement;

beforeAll(() => {
  MotionGlobalConfig.skipAnimations = true;
  installFileAccess(disk);
});
afterEach(() => cleanup());

describe('Layouts de Saída', () => {
  it('duplicates a built-in, nudges and undoes by keys, saves with Ctrl+S and assigns the copy to OBS', async () => {
    const { dialog } = await openEditor();
    await click(within(dialog).getByRole('button', { name: 'Letra para live (transparente)' }));
    expect(within(dialog).getByText('Layout de fábrica: duplique para editar.')).toBeTruthy();
    expect(within(dialog).getByRole('button', { name: 'Salvar layout' }).hasAttribute('disabled')).toBe(true);
    await click(layerRow(dialog, 'letra'));
    await key({ key: 'ArrowUp' });
    expect(field(dialog, 'Y').value).toBe('68');
    expect(field(dialog, 'Y').disabled).toBe(true);

    await click(within(dialog).getAllByRole('button', { name: 'Duplicar' })[0]);
    expect(field(dialog, 'Nome do layout').value).toBe('Letra para live (transparente) (cópia)');
    expect(within(dialog).getByText('NÃO SALVO')).toBeTruthy();
    await click(layerRow(dialog, 'letra'));
    await key({ key: 'ArrowUp' });
    await key({ key: 'ArrowUp' });
    await key({ key: 'ArrowLeft', shiftKey: true });
    await key({ key: 'z', ctrlKey: true });
    expect([field(dialog, 'X').value, field(dialog, 'Y').value]).toEqual(['5', '67']);
    // Typed into a field, Backspace edits the field and leaves the layer where it is.
    await key({ key: 'Backspace' }, field(dialog, 'X'));
    expect(dialog.querySelector('[data-layer-row="letra"]')).not.toBeNull();

    await key({ key: 's', ctrlKey: true });
    const saved = layoutStore().snapshot().layouts.at(-1)!;
    expect(saved.layers[0]).toMatchObject({ id: 'letra', x: 5, y: 67 });
    expect(JSON.parse(disk.files[FILE]).layouts.at(-1).id).toBe(saved.id);
    expect(within(dialog).queryByText('NÃO SALVO')).toBeNull();

    await act(async () => void fireEvent.change(field(dialog, 'Live (OBS)'), { target: { value: saved.id } }));
    expect(layoutStore().assignments().obs).toBe(saved.id);
  });

  it('asks before Escape drops changes; "Cancelar" keeps them, "Descartar" closes', async () => {
    const { dialog, isOpen } = await openEditor();
    await click(within(dialog).getByRole('button', { name: '+ NOVO' }));
    await key({ key: 'Escape' });
    const ask = screen.getByRole('dialog', { name: 'Descartar alterações' });
    expect(within(ask).getByText('Este layout tem alterações que não foram salvas. Deseja descartá-las?')).toBeTruthy();
    await key({ key: 'Escape' }, ask);
    expect(screen.queryByRole('dialog', { name: 'Descartar alterações' })).toBeNull();
    expect(isOpen()).toBe(true);
    expect(within(dialog).getByText('NÃO SALVO')).toBeTruthy();

    await click(within(dialog).getAllByRole('button', { name: 'Fechar' }).at(-1)!);
    await click(within(screen.getByRole('dialog', { name: 'Descartar alterações' })).getByRole('button', { name: 'Descartar' }));
    expect(isOpen()).toBe(false);
  });

  it('keeps the unsaved mark and says so when the file cannot be written', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const failing = memoryFiles({}, '/docs');
    failing.writeTextFile = async () => { throw new Error('disco cheio'); };
    installFileAccess(failing);
    const { dialog } = await openEditor();
    await click(within(dialog).getByRole('button', { name: '+ NOVO' }));
    await click(within(dialog).getByRole('button', { name: 'Salvar layout' }));
    expect(within(dialog).getByText('Não foi possível salvar o layout no arquivo local.')).toBeTruthy();
    expect(within(dialog).getByRole('button', { name: 'Salvar layout' }).hasAttribute('disabled')).toBe(false);
    installFileAccess(disk);
  });
});
