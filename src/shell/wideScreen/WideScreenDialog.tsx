// "Tela Ampla · Display Slices": the canvas, the kind whose layout draws it, the monitors to tile,
// the two maps, the slices with their blend and corner pin, and the switches. Every edit is
// saved at once, and the span window and frames follow.
import { useEffect, useState } from 'react';
import { Badge } from '../../lib/ui/Badge';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { Select } from '../../lib/ui/Select';
import { OUTPUT_KINDS } from '../../model/layoutTypes';
import { SPAN_OUTPUT_KINDS, type ScreenSetup, type Slice, type SpanOutputKind } from '../../model/screenSetup';
import { preselectedMonitors } from './monitors';
import { NumberInput } from './NumberInput';
import { sliceColour } from './sliceColours';
import { newSlice, tileSideBySide } from './sliceLayout';
import { SliceMaps } from './SliceMaps';
import { SLICE_COLUMNS, SliceRow } from './SliceRow';
import { useWideScreen, useWideScreenActions } from './useWideScreen';
import { controlWindowCorner } from './wideScreenPorts';

const OVERLAP_TOOLTIP = 'Projetores sobrepostos: quantos px do canvas cada par compartilha (edge blending). Use 0 para monitores e LEDs.';

const KIND_OPTIONS = OUTPUT_KINDS.filter((kind) => SPAN_OUTPUT_KINDS.includes(kind.key as SpanOutputKind)).map((kind) => ({ value: kind.key, label: kind.label }));

export function WideScreenDialog() {
  const open = useWideScreen((s) => s.dialogOpen);
  const setup = useWideScreen((s) => s.setup);
  const monitors = useWideScreen((s) => s.monitors);
  const on = useWideScreen((s) => s.on);
  const testPattern = useWideScreen((s) => s.testPattern);
  const actions = useWideScreenActions();
  const [selected, setSelected] = useState<string[]>([]);
  const [overlap, setOverlap] = useState(0);

  // The ticks are the dialog's own: made afresh each time it opens and its monitors arrive.
  useEffect(() => {
    if (open) setSelected(preselectedMonitors(monitors, controlWindowCorner().x));
  }, [open, monitors]);

  const save = (next: ScreenSetup) => void actions.save(next);
  const chosen = monitors.filter((m) => selected.includes(m.name));
  const changeSlice = (id: string, change: (slice: Slice) => Slice) =>
    save({ ...setup, slices: setup.slices.map((slice) => (slice.id === id ? change(slice) : slice)) });

  return (
    <Dialog
      open={open}
      onClose={() => actions.showDialog(false)}
      title={
        <span className="flex items-center gap-2">
          Tela Ampla · Display Slices {on && <Badge tone="live">No ar</Badge>}
        </span>
      }
      icon="view_week"
      size="xlarge"
      escapeRank="wideScreen"
      footer={
        <div className="flex w-full items-center gap-4">
          <label className="flex items-center gap-2 text-sm text-white/80">
            <input type="checkbox" checked={testPattern} onChange={() => actions.toggleTestPattern()} />
            Mostrar padrão de teste nas telas
          </label>
          <span className="flex-1 text-xs text-white/45">As alterações são salvas e aplicadas na hora.</span>
          <Button variant="ghost" onClick={() => actions.showDialog(false)}>
            Fechar
          </Button>
          {on ? (
            <Button variant="danger" icon="stop_circle" onClick={() => actions.turnOff()}>
              Desativar Tela Ampla
            </Button>
          ) : (
            <Button variant="primary" icon="cast" disabled={setup.slices.length === 0} onClick={() => actions.turnOn()}>
              Ativar Tela Ampla
            </Button>
          )}
        </div>
      }
    >
      <div className="flex flex-col gap-5 text-sm">
        <div className="flex flex-wrap items-start gap-6">
          <div className="flex flex-col gap-1.5">
            <span className="text-xs font-semibold text-white/60">Canvas (largura × altura)</span>
            <div className="flex items-center gap-1">
              <NumberInput label="Largura do canvas" min={1} value={setup.canvas.width} onCommit={(width) => save({ ...setup, canvas: { ...setup.canvas, width } })} />
              ×
              <NumberInput label="Altura do canvas" min={1} value={setup.canvas.height} onCommit={(height) => save({ ...setup, canvas: { ...setup.canvas, height } })} />
            </div>
          </div>
          <div className="w-56">
            <Select
              label="Conteúdo desenhado com o layout de"
              value={setup.outputType}
              options={KIND_OPTIONS}
              onValueChange={(value) => save({ ...setup, outputType: value as SpanOutputKind })}
            />
          </div>
          <div className="flex flex-col gap-1.5">
            <span className="text-xs font-semibold text-white/60">Monitores detectados</span>
            <div className="flex flex-wrap gap-3">
              {monitors.map((monitor) => (
                <label key={monitor.name} className="flex items-center gap-1.5 text-xs text-white/80">
                  <input
                    type="checkbox"
                    checked={selected.includes(monitor.name)}
                    onChange={(event) =>
                      setSelected((was) => (event.target.checked ? [...was, monitor.name] : was.filter((name) => name !== monitor.name)))}
                  />
                  {monitor.name} <span className="text-white/45">{`${monitor.width}×${monitor.height}`}</span>
                </label>
              ))}
            </div>
            <div className="flex items-center gap-2">
              <span className="text-xs text-white/60" title={OVERLAP_TOOLTIP}>
                Sobreposição
              </span>
              <NumberInput label="Sobreposição" title={OVERLAP_TOOLTIP} min={0} value={overlap} onCommit={setOverlap} />
              <span className="text-xs text-white/45">px</span>
              <Button icon="view_column" disabled={chosen.length === 0} onClick={() => save(tileSideBySide(chosen, overlap, setup, Date.now()))}>
                Montar lado a lado
              </Button>
            </div>
          </div>
        </div>

        <SliceMaps
          setup={setup}
          monitors={monitors}
          onMove={(id, part, { x, y }) => changeSlice(id, (slice) => ({ ...slice, [part]: { ...slice[part], x, y } }))}
        />

        <section className="flex flex-col gap-2">
          <div className="flex items-center gap-3">
            <h3 className="font-semibold">{`Fatias (${setup.slices.length})`}</h3>
            <Button variant="ghost" onClick={() => save({ ...setup, slices: [...setup.slices, newSlice(setup.slices, chosen[0] ?? null, setup.canvas, Date.now())] })}>
              + ADICIONAR FATIA
            </Button>
          </div>
          {setup.slices.length === 0 ? (
            <p className="text-white/55">
              Marque os monitores acima e clique em <b>Montar lado a lado</b>, ou adicione fatias manualmente.
            </p>
          ) : (
            <>
              <div className="flex gap-2 pl-5 text-[11px] text-white/45">
                {SLICE_COLUMNS.map((column) => (
                  <span key={column} className="min-w-28">
                    {column}
                  </span>
                ))}
              </div>
              <ul className="flex flex-col gap-3">
                {setup.slices.map((slice, index) => (
                  <SliceRow
                    key={slice.id}
                    slice={slice}
                    colour={sliceColour(index)}
                    monitors={monitors}
                    onChange={(next) => changeSlice(slice.id, () => next)}
                    onRemove={() => save({ ...setup, slices: setup.slices.filter((other) => other.id !== slice.id) })}
                  />
                ))}
              </ul>
            </>
          )}
        </section>
      </div>
    </Dialog>
  );
}
