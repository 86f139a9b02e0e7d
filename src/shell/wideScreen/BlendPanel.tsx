// "Blend e geometria" under a slice's row: the four blend bands with a preview of the slice's
// brightness, the gamma, and the corner-pin offsets.
import { Button } from '../../lib/ui/Button';
import { DEFAULT_GAMMA, type Corners, type EdgeBlend, type Slice } from '../../model/screenSetup';
import { blendMask } from './edgeBlend';
import { NumberInput } from './NumberInput';

export const GAMMA_HINT =
  'A faixa deve ter o tamanho da sobreposição real entre os projetores. Se a emenda ficar mais clara, diminua a gama; se ficar escura, aumente.';
const CORNER_NAMES = ['Sup. esquerdo', 'Sup. direito', 'Inf. direito', 'Inf. esquerdo'] as const;
const BANDS = [
  { side: 'left', label: 'Esquerda' },
  { side: 'right', label: 'Direita' },
  { side: 'top', label: 'Topo' },
  { side: 'bottom', label: 'Base' },
] as const;
const PREVIEW_WIDTH = 320;

const noBlend = (): EdgeBlend => ({ left: 0, right: 0, top: 0, bottom: 0, gamma: DEFAULT_GAMMA });
const noCorners = (): Corners => [{ x: 0, y: 0 }, { x: 0, y: 0 }, { x: 0, y: 0 }, { x: 0, y: 0 }];

/** A band as a share of the side it cuts into; a zero-size source counts as one pixel. */
export const bandPercent = (band: number, size: number): number => Math.round((band / Math.max(1, size)) * 100);

export function BlendPanel({ slice, onChange }: { slice: Slice; onChange: (slice: Slice) => void }) {
  const blend = slice.blend ?? noBlend();
  const { w, h } = slice.source;
  const scale = PREVIEW_WIDTH / Math.max(1, w);
  const setBlend = (change: Partial<EdgeBlend>) => onChange({ ...slice, blend: { ...blend, ...change } });
  const setCorner = (index: number, axis: 'x' | 'y', value: number) => {
    const corners = (slice.corners ?? noCorners()).map((corner, i) => (i === index ? { ...corner, [axis]: value } : corner)) as Corners;
    onChange({ ...slice, corners });
  };
  const banded = BANDS.filter(({ side }) => blend[side] > 0);

  return (
    <div className="flex flex-col gap-4 rounded-lg border border-line bg-ground/60 p-3 text-xs">
      <section className="flex flex-col gap-2">
        <h4 className="font-semibold text-white/70">Edge blending · faixa de mistura (px do canvas)</h4>
        <div className="flex gap-3">
          {BANDS.map(({ side, label }) => (
            <label key={side} className="flex flex-col gap-1 text-white/60">
              {label}
              <NumberInput label={label} value={blend[side]} min={0} onCommit={(value) => setBlend({ [side]: value })} />
            </label>
          ))}
        </div>
        <div className="relative bg-black" style={{ width: PREVIEW_WIDTH, height: Math.max(1, h) * scale }} data-testid="previa-blend">
          <div className="absolute inset-0 bg-white" style={blendMask(blend, scale, scale) ?? undefined} />
          {banded.length === 0 && <span className="absolute inset-0 flex items-center justify-center text-black">Sem blend · tela inteira com brilho total</span>}
          {banded.map(({ side }) => (
            <span key={side} className={`absolute rounded bg-black/70 px-1 text-white ${side === 'left' ? 'top-1/2 left-1' : side === 'right' ? 'top-1/2 right-1' : side === 'top' ? 'top-1 left-1/2' : 'bottom-1 left-1/2'}`}>
              {`${blend[side]}px · ${bandPercent(blend[side], side === 'left' || side === 'right' ? w : h)}%`}
            </span>
          ))}
        </div>
        <p className="text-white/50">{`Branco = brilho total · escurecendo = faixa de mistura com o projetor vizinho. Tela desta fatia: ${w}×${h}px.`}</p>
        <label className="flex items-center gap-3 text-white/70">
          {`Gama · ${blend.gamma.toFixed(2)}`}
          <input type="range" min={1} max={3} step={0.05} value={blend.gamma} aria-label="Gama" onChange={(event) => setBlend({ gamma: Number(event.target.value) })} />
        </label>
        <p className="text-white/50">{GAMMA_HINT}</p>
      </section>
      <section className="flex flex-col gap-2">
        <div className="flex items-center gap-3">
          <h4 className="font-semibold text-white/70">Corner-pin · ajuste dos cantos (px)</h4>
          <Button variant="ghost" onClick={() => onChange(withoutCorners(slice))}>
            ZERAR
          </Button>
        </div>
        <div className="grid grid-cols-4 gap-3">
          {CORNER_NAMES.map((name, index) => (
            <div key={name} className="flex flex-col gap-1 text-white/60">
              {name}
              <div className="flex gap-1">
                <NumberInput label={`${name} X`} title="X" className="w-16" value={slice.corners?.[index].x ?? 0} onCommit={(value) => setCorner(index, 'x', value)} />
                <NumberInput label={`${name} Y`} title="Y" className="w-16" value={slice.corners?.[index].y ?? 0} onCommit={(value) => setCorner(index, 'y', value)} />
              </div>
            </div>
          ))}
        </div>
        <p className="text-white/50">Corrige keystone e alinha a imagem à superfície: mova cada canto até as linhas do padrão de teste coincidirem.</p>
      </section>
    </div>
  );
}

function withoutCorners(slice: Slice): Slice {
  const { corners: _removed, ...rest } = slice;
  return rest;
}
