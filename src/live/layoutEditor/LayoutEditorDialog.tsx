// "Layouts de Saída": the layout editor filling the window. Left, the outputs, layouts and
// layers; centre, the name, the sample choice and the canvas; right, the inspector of the
// selected layer or of the layout. Built-ins are shown read-only. The dialog does not close
// on Escape by itself: the editor's keys decide, through the same closer as "Fechar".
import { useCallback, useMemo, useRef, useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { NoticeBar } from '../../lib/ui/NoticeBar';
import { ColourPickerContext } from '../../render/editors/colourPickerSlot';
import { canvasSize, type Size } from '../../render/editors/editorGeometry';
import { EditorSidebar } from '../../render/editors/EditorSidebar';
import { LayoutCanvas } from '../../render/editors/LayoutCanvas';
import { LayoutInspector } from '../../render/editors/LayoutInspector';
import {
  gestureBegun, gestureEnded, redone, selectedLayer, undone, withAddedLayer, withDraggedBox, withDuplicatedLayer,
  withLayerChange, withLayoutChange, withRemovedLayer, withSample, withSelection, withStackMove, withTab,
  withVisibilityToggled, type NewId,
} from '../../render/editors/layoutEditorState';
import { SAMPLE_SLIDES, sampleSlide, type SampleKey } from '../../render/editors/sampleSlides';
import { ShapeInspector } from '../../render/editors/ShapeInspector';
import { TextInspector } from '../../render/editors/TextInspector';
import { ChoiceField } from '../../render/editors/InspectorFields';
import { newLayoutObjectId } from '../../render/layoutStore';
import { useLive } from '../control/useLive';
import { editorColourPicker } from './editorColourPicker';
import { useConfirmBox } from './useConfirmBox';
import { useLayoutEditorSession } from './useLayoutEditorSession';

const SUCCESS_NOTICE_MS = 3000;
const HINT = 'Arraste com snap (Alt = livre) · Setas movem (Shift = 5%) · Ctrl+D duplica · Delete remove';
const newId: NewId = (prefix) => newLayoutObjectId(prefix);

/**
 * The centre area's size, followed as the window changes. A callback ref, since the dialog's
 * content mounts in a portal after the dialog's own first effects.
 */
function useAreaSize() {
  const [size, setSize] = useState<Size>({ width: 0, height: 0 });
  const observer = useRef<ResizeObserver | null>(null);
  const ref = useCallback((element: HTMLDivElement | null) => {
    observer.current?.disconnect();
    observer.current = null;
    if (!element) return;
    const measure = () => setSize({ width: element.clientWidth, height: element.clientHeight });
    measure();
    if (typeof ResizeObserver === 'undefined') return;
    observer.current = new ResizeObserver(measure);
    observer.current.observe(element);
  }, []);
  return [ref, size] as const;
}

export function LayoutEditorDialog({ onClose }: { onClose: () => void }) {
  const { confirm, box, asking } = useConfirmBox();
  const session = useLayoutEditorSession(confirm, asking, onClose);
  const { state, update } = session;
  const theme = useLive((s) => s.derived.previewTheme);
  const [areaRef, area] = useAreaSize();
  const canvas = canvasSize(area, theme.aspectRatio);
  const readOnly = state.working.isBuiltIn;
  const layer = selectedLayer(state);
  const hasText = layer?.type === 'text' || layer?.type === 'clock';
  const userLayoutSaved = !readOnly && !session.unsaved;
  const colourPicker = useMemo(() => editorColourPicker(update), [update]);

  return (
    <Dialog open onClose={() => { session.close(); return false; }} title="Layouts de Saída" icon="dashboard" size="window" closeOnEscape={false}>
      <div className="-mx-5 -my-4 flex h-full min-h-0">
        <EditorSidebar
          layouts={session.layouts} assignments={session.assignments} working={state.working} unsaved={session.unsaved}
          selectedId={state.selectedId} onAssign={(key, id) => void session.assign(key, id)} onNewLayout={session.newLayout}
          onChooseLayout={session.chooseLayout} onAddLayer={(type) => update((s) => withAddedLayer(s, type, newId))}
          onSelectLayer={(id) => update((s) => withSelection(s, id))} onStackMove={(id, direction) => update((s) => withStackMove(s, id, direction))}
          onToggleVisible={(id) => update((s) => withVisibilityToggled(s, id))}
        />
        <section className="flex min-w-0 flex-1 flex-col">
          <NoticeBar notice={session.notice} onClose={session.closeNotice} successMs={SUCCESS_NOTICE_MS} className="m-2" />
          <div className="flex items-end gap-3 border-b border-line p-3">
            <label className="flex flex-1 flex-col gap-1">
              <span className="text-[11px] font-semibold text-white/55">Nome do layout</span>
              <input className="h-8 rounded-md border border-line bg-ground px-2 text-sm text-white disabled:opacity-60" aria-label="Nome do layout"
                value={state.working.name} disabled={readOnly} onChange={(event) => update((s) => withLayoutChange(s, { name: event.target.value }))} />
            </label>
            <div className="w-48">
              <ChoiceField label="Testar com" value={state.sample} options={SAMPLE_SLIDES.map((sample) => ({ value: sample.key, label: sample.label }))}
                onChange={(key) => update((s) => withSample(s, key as SampleKey))} />
            </div>
            <Button variant="ghost" icon="undo" disabled={state.past.length === 0} onClick={() => update(undone)}>Desfazer</Button>
            <Button variant="ghost" icon="redo" disabled={state.future.length === 0} onClick={() => update(redone)}>Refazer</Button>
          </div>
          {readOnly && (
            <div className="flex items-center gap-3 bg-amber-500/15 px-3 py-2 text-sm text-amber-200">
              Layout de fábrica: duplique para editar.
              <Button variant="secondary" onClick={session.duplicateLayout}>Duplicar</Button>
            </div>
          )}
          <div ref={areaRef} className="flex min-h-0 flex-1 items-center justify-center overflow-hidden bg-black/40">
            <LayoutCanvas
              layout={state.working} theme={theme} data={sampleSlide(state.sample)} size={canvas} selectedId={state.selectedId} readOnly={readOnly}
              onSelect={(id) => update((s) => withSelection(s, id))} onGestureStart={() => update(gestureBegun)}
              onBox={(id, next) => update((s) => withDraggedBox(s, id, next))} onGestureEnd={() => update(gestureEnded)}
            />
          </div>
          <footer className="flex items-center gap-2 border-t border-line p-3">
            {userLayoutSaved && <Button variant="danger" onClick={() => void session.remove()}>Excluir</Button>}
            {!readOnly && <Button variant="secondary" onClick={session.duplicateLayout}>Duplicar</Button>}
            <span className="mx-auto truncate text-xs text-white/45">{HINT}</span>
            <Button variant="ghost" onClick={session.close}>Fechar</Button>
            <Button disabled={readOnly || !state.changed} onClick={() => void session.save()}>Salvar layout</Button>
          </footer>
        </section>
        <ColourPickerContext.Provider value={colourPicker}>
          <aside className="flex w-72 shrink-0 flex-col gap-3 overflow-y-auto border-l border-line p-3">
            {layer ? (
              <>
                <div role="tablist" className="flex gap-1">
                  <Button role="tab" aria-selected={state.tab === 'forma'} variant={state.tab === 'forma' ? 'primary' : 'ghost'}
                    onClick={() => update((s) => withTab(s, 'forma'))}>Forma</Button>
                  {hasText && (
                    <Button role="tab" aria-selected={state.tab === 'texto'} variant={state.tab === 'texto' ? 'primary' : 'ghost'}
                      onClick={() => update((s) => withTab(s, 'texto'))}>Texto</Button>
                  )}
                </div>
                {state.tab === 'texto' && hasText ? (
                  <TextInspector layer={layer} readOnly={readOnly} onChange={(patch) => update((s) => withLayerChange(s, layer.id, patch))} />
                ) : (
                  <ShapeInspector layer={layer} readOnly={readOnly} onChange={(patch) => update((s) => withLayerChange(s, layer.id, patch))} />
                )}
                {!readOnly && (
                  <div className="flex gap-2">
                    <Button variant="secondary" onClick={() => update((s) => withDuplicatedLayer(s, layer.id, newId))}>Duplicar</Button>
                    <Button variant="danger" onClick={() => update((s) => withRemovedLayer(s, layer.id))}>Remover</Button>
                  </div>
                )}
              </>
            ) : (
              <LayoutInspector layout={state.working} readOnly={readOnly} onChange={(patch) => update((s) => withLayoutChange(s, patch))} />
            )}
          </aside>
        </ColourPickerContext.Provider>
      </div>
      {box}
    </Dialog>
  );
}
