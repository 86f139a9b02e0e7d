import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { createControlStore } from './store/createControlStore';
import { StoreProvider } from '../lib/store/StoreProvider';
import { installEscapeKey } from '../lib/ui/useEscapeClose';
import { quietProjectionPorts } from '../test/quietProjectionPorts';
import type { WideMonitor } from '../shell/wideScreen/monitors';
import { memoryWideScreenPorts } from '../shell/wideScreen/wideScreenPorts';
import { WideScreenDialog } from '../shell/wideScreen/WideScreenDialog';

const monitors: WideMonitor[] = [
  { name: 'Controle', x: 0, y: 0, width: 1920, height: 1080 },
  { name: 'Projetor A', x: 1920, y: 0, width: 1920, height: 1080 },
  { name: 'Projetor B', x: 3840, y: 0, width: 1920, height: 1080 },
];

async function openDialog() {
  const store = createControlStore({
    startup: { checkSession: () => new Promise<never>(() => {}), closeSplash: null },
    titleBar: { readChangelogSeen: () => null, writeChangelogSeen: () => {} },
    projection: quietProjectionPorts(),
    wideScreen: { ...memoryWideScreenPorts(), listMonitors: async () => monitors },
  });
  const stopEscape = installEscapeKey(window);
  render(
    <StoreProvider store={store}>
      <WideScreenDialog />
    </StoreProvider>,
  );
  const actions = store.getState().actions.wideScreen;
  actions.start();
  await act(async () => actions.showDialog(true));
  const dialog = within(screen.getByRole('dialog', { name: /Tela Ampla · Display Slices/ }));
  return { store, dialog, setup: () => store.getState().state.wideScreen.setup, stopEscape };
}

describe('"Tela Ampla · Display Slices"', () => {
  it('tiles the preselected monitors with the overlap and saves at once', async () => {
    const { dialog, setup, stopEscape } = await openDialog();
    expect(dialog.getByText(/Marque os monitores acima/)).toBeTruthy();
    const ticks = monitors.map((m) => (dialog.getByRole('checkbox', { name: new RegExp(m.name) }) as HTMLInputElement).checked);
    expect(ticks).toEqual([false, true, true]);
    fireEvent.change(dialog.getByLabelText('Sobreposição'), { target: { value: '200' } });
    fireEvent.click(dialog.getByRole('button', { name: 'Montar lado a lado' }));
    expect(setup().canvas).toEqual({ width: 3640, height: 1080 });
    expect(setup().slices.map((s) => [s.monitorName, s.source.x, s.blend?.right])).toEqual([['Projetor A', 0, 200], ['Projetor B', 1720, 0]]);
    expect(dialog.getByText('Fatias (2)')).toBeTruthy();
    expect(dialog.getByRole('button', { name: 'Ativar Tela Ampla' }).hasAttribute('disabled')).toBe(false);
    stopEscape();
  });

  it('changes nothing for an emptied field, rounds typed numbers, and keeps bands non-negative', async () => {
    const { dialog, setup, stopEscape } = await openDialog();
    fireEvent.click(dialog.getByRole('button', { name: 'Montar lado a lado' }));
    const row = within(dialog.getByTestId('fatia-Tela 1'));
    fireEvent.change(row.getByLabelText('Recorte X'), { target: { value: '' } });
    expect(setup().slices[0].source.x).toBe(0);
    fireEvent.change(row.getByLabelText('Exibição Y'), { target: { value: '12.6' } });
    expect(setup().slices[0].display.y).toBe(13);
    fireEvent.click(row.getByRole('button', { name: 'Blend e geometria' }));
    fireEvent.change(row.getByLabelText('Direita'), { target: { value: '-40' } });
    expect(setup().slices[0].blend!.right).toBe(0);
    fireEvent.change(row.getByLabelText('Direita'), { target: { value: '192' } });
    expect(row.getByText('192px · 10%')).toBeTruthy();
    expect(row.getByText(/Se a emenda ficar mais clara, diminua a gama; se ficar escura, aumente\./)).toBeTruthy();
    stopEscape();
  });

  it('snaps a dragged source to its neighbour unless Alt is held, saving on release', async () => {
    const { dialog, setup, stopEscape } = await openDialog();
    fireEvent.click(dialog.getByRole('button', { name: 'Montar lado a lado' }));
    const map = dialog.getByTestId(/^mapa-Canvas virtual/);
    // The canvas is 3840 wide in 540 px: 1 screen px ≈ 7.1 canvas px.
    const second = within(map).getByRole('button', { name: 'Tela 2' });
    fireEvent.pointerDown(second, { clientX: 300, clientY: 50, pointerId: 1 });
    fireEvent.pointerMove(map, { clientX: 295, clientY: 50, pointerId: 1 });
    expect(setup().slices[1].source.x).toBe(1920);
    expect(within(map).getByTestId('guia-x')).toBeTruthy();
    fireEvent.pointerUp(map, { pointerId: 1 });
    expect(setup().slices[1].source.x).toBe(1920);

    fireEvent.pointerDown(second, { clientX: 300, clientY: 50, pointerId: 2 });
    fireEvent.pointerMove(map, { clientX: 295, clientY: 50, pointerId: 2, altKey: true });
    fireEvent.pointerUp(map, { pointerId: 2 });
    expect(setup().slices[1].source.x).toBeCloseTo(1920 - 5 * (3840 / 540), -1);
    stopEscape();
  });

  it('closes with Escape', async () => {
    const { store, stopEscape } = await openDialog();
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(store.getState().state.wideScreen.dialogOpen).toBe(false);
    stopEscape();
  });
});
