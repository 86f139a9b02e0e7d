import { act, fireEvent, render, screen } from '@testing-library/react';
import { useCallback, useMemo, useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Layout, ShapeLayer } from '../../model/layoutTypes';
import { ColourPickerContext } from '../../render/editors/colourPickerSlot';
import { editorOn, withLayerChange, type LayoutEditorState } from '../../render/editors/layoutEditorState';
import { ShapeInspector } from '../../render/editors/ShapeInspector';
import { editorPopupOpen, holdKeysForLayoutEditor } from '../keys/layoutEditorKeys';
import { editorColourPicker } from './editorColourPicker';

const BAR: ShapeLayer = { id: 'faixa', name: 'Faixa', type: 'shape', shape: 'rect', fill: '#000000', x: 0, y: 80, width: 100, height: 20, zIndex: 1 };
const LAYOUT: Layout = { id: 'layout-m', name: 'Meu', isBuiltIn: false, background: { source: 'theme' }, layers: [BAR] };

/** The inspector of one shape on the editor's real state, its picker wired as the editor wires it. */
function EditedShape({ seen }: { seen: (state: LayoutEditorState) => void }) {
  const [state, setState] = useState(() => editorOn(LAYOUT));
  const update = useCallback((change: (current: LayoutEditorState) => LayoutEditorState) => setState(change), []);
  const slot = useMemo(() => editorColourPicker(update), [update]);
  seen(state);
  const layer = state.working.layers[0];
  return (
    <ColourPickerContext.Provider value={slot}>
      <ShapeInspector layer={layer} readOnly={false} onChange={(patch) => update((s) => withLayerChange(s, layer.id, patch))} />
    </ColourPickerContext.Provider>
  );
}

describe('the layout editor\'s colour picker', () => {
  let release: () => void = () => undefined;
  afterEach(() => release());

  it('commits only whole colours, makes one undo step of a picking, and takes the keys while open: Escape closes only it', () => {
    let state = editorOn(LAYOUT);
    const perform = vi.fn();
    release = holdKeysForLayoutEditor(window, () => ({ confirming: editorPopupOpen(document), layerSelected: true, readOnly: false }), perform);
    render(<EditedShape seen={(current) => (state = current)} />);
    const fill = () => state.working.layers[0].type === 'shape' && state.working.layers[0].fill;

    fireEvent.click(screen.getByRole('button', { name: 'Escolher: Preenchimento' }));
    const hex = screen.getByRole('textbox', { name: 'Cor em hexadecimal' });
    fireEvent.change(hex, { target: { value: '#12' } });
    expect(fill()).toBe('#000000');
    fireEvent.change(hex, { target: { value: '#FF0000' } });
    expect(fill()).toBe('#FF0000');
    fireEvent.click(screen.getByRole('button', { name: '#2563EB' }));
    expect(fill()).toBe('#2563EB');
    for (const key of ['Delete', 'ArrowUp', 'z']) fireEvent.keyDown(hex, { key, ctrlKey: key === 'z', bubbles: true });

    act(() => void fireEvent.keyDown(hex, { key: 'Escape', bubbles: true }));
    expect(screen.queryByTestId('colour-picker')).toBeNull();
    expect(perform).not.toHaveBeenCalled();
    expect(state.working.layers).toHaveLength(1);
    expect((screen.getByRole('textbox', { name: 'Preenchimento' }) as HTMLInputElement).value).toBe('#2563EB');
    expect(state.past.map((step) => step.working.layers[0])).toEqual([BAR]);

    fireEvent.keyDown(document.body, { key: 'Escape', bubbles: true });
    expect(perform).toHaveBeenCalledWith({ kind: 'close' });
  });
});
