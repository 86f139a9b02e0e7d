// The layout editor's left column: which layout each output uses ("Saídas"), the layouts, and
// the working layout's layers from front to back.
import { Button } from '../../lib/ui/Button';
import { Icon } from '../../lib/ui/Icon';
import { IconButton } from '../../lib/ui/IconButton';
import { Menu } from '../../lib/ui/Menu';
import { OUTPUT_KINDS, type Layout, type LayerType, type LayoutLayer } from '../../model/layoutTypes';
import { ChoiceField } from './InspectorFields';
import { LAYER_KINDS } from './layerDefaults';
import { atStackEnd } from './layerOperations';

export interface EditorSidebarProps {
  layouts: readonly Layout[];
  assignments: Readonly<Record<string, string>>;
  working: Layout;
  /** The working layout is in no store yet ("NÃO SALVO"). */
  unsaved: boolean;
  selectedId: string | null;
  onAssign: (outputKey: string, layoutId: string) => void;
  onNewLayout: () => void;
  onChooseLayout: (layout: Layout) => void;
  onAddLayer: (type: LayerType) => void;
  onSelectLayer: (id: string) => void;
  onStackMove: (id: string, direction: 1 | -1) => void;
  onToggleVisible: (id: string) => void;
}

const kindIcon = (type: string) => LAYER_KINDS.find((kind) => kind.type === type)?.icon ?? 'layers';
const STANDARD = '';

const Heading = ({ title, action }: { title: string; action?: React.ReactNode }) => (
  <div className="flex items-center justify-between">
    <h3 className="text-[11px] font-bold uppercase tracking-wide text-white/45">{title}</h3>
    {action}
  </div>
);

function LayerRow({ layer, layers, selected, readOnly, onSelect, onStackMove, onToggleVisible }: {
  layer: LayoutLayer; layers: readonly LayoutLayer[]; selected: boolean; readOnly: boolean;
  onSelect: () => void; onStackMove: (direction: 1 | -1) => void; onToggleVisible: () => void;
}) {
  return (
    <li data-layer-row={layer.id}
      className={`group flex items-center gap-1 rounded-md px-2 py-1 text-sm ${selected ? 'bg-accent/25 text-white' : 'text-white/80 hover:bg-white/5'} ${layer.visible === false ? 'opacity-45' : ''}`}>
      <button type="button" className="flex min-w-0 flex-1 items-center gap-2 text-left" onClick={onSelect}>
        <Icon name={kindIcon(layer.type)} size={16} />
        <span className="truncate">{layer.name}</span>
      </button>
      {!readOnly && (
        <span className="hidden items-center group-hover:flex group-focus-within:flex">
          <IconButton icon="arrow_upward" label="Trazer para frente" size={16} disabled={atStackEnd(layers, layer.id, 1)} onClick={() => onStackMove(1)} />
          <IconButton icon="arrow_downward" label="Enviar para trás" size={16} disabled={atStackEnd(layers, layer.id, -1)} onClick={() => onStackMove(-1)} />
          <IconButton icon={layer.visible === false ? 'visibility_off' : 'visibility'} label="Mostrar/ocultar" size={16} onClick={onToggleVisible} />
        </span>
      )}
    </li>
  );
}

export function EditorSidebar(props: EditorSidebarProps) {
  const { layouts, assignments, working, unsaved, selectedId } = props;
  const readOnly = working.isBuiltIn;
  const layoutOptions = [{ value: STANDARD, label: 'Padrão' }, ...layouts.map((layout) => ({ value: layout.id, label: layout.name }))];
  const frontToBack = [...working.layers].sort((a, b) => b.zIndex - a.zIndex);
  return (
    <aside className="flex w-64 shrink-0 flex-col gap-4 overflow-y-auto border-r border-line p-3">
      <section className="flex flex-col gap-2">
        <Heading title="Saídas" />
        {OUTPUT_KINDS.map((kind) => (
          <ChoiceField key={kind.key} label={kind.label} value={assignments[kind.key] ?? STANDARD} options={layoutOptions}
            onChange={(id) => props.onAssign(kind.key, id)} />
        ))}
      </section>
      <section className="flex flex-col gap-1">
        <Heading title="Layouts" action={<Button variant="ghost" onClick={props.onNewLayout}>+ NOVO</Button>} />
        <ul className="flex flex-col gap-0.5">
          {layouts.map((layout) => (
            <li key={layout.id}>
              <button type="button" onClick={() => props.onChooseLayout(layout)} aria-current={layout.id === working.id}
                className={`flex w-full items-center gap-2 rounded-md px-2 py-1 text-left text-sm ${layout.id === working.id ? 'bg-accent/25 text-white' : 'text-white/80 hover:bg-white/5'}`}>
                {layout.isBuiltIn && <Icon name="lock" size={14} />}
                <span className="truncate">{layout.name}</span>
              </button>
            </li>
          ))}
          {unsaved && (
            <li className="flex items-center gap-2 rounded-md bg-accent/25 px-2 py-1 text-sm text-white">
              <span className="truncate">{working.name}</span>
              <span className="ml-auto text-[10px] font-bold text-amber-300">NÃO SALVO</span>
            </li>
          )}
        </ul>
      </section>
      <section className="flex flex-col gap-1">
        <Heading title="Camadas" action={!readOnly && (
          <Menu align="end" trigger={<Button variant="ghost">+ CAMADA</Button>}
            items={LAYER_KINDS.map((kind) => ({ label: kind.name, icon: kind.icon, onSelect: () => props.onAddLayer(kind.type) }))} />
        )} />
        <ul className="flex flex-col gap-0.5">
          {frontToBack.map((layer) => (
            <LayerRow key={layer.id} layer={layer} layers={working.layers} selected={layer.id === selectedId} readOnly={readOnly}
              onSelect={() => props.onSelectLayer(layer.id)} onStackMove={(direction) => props.onStackMove(layer.id, direction)}
              onToggleVisible={() => props.onToggleVisible(layer.id)} />
          ))}
          <li className="px-2 py-1 text-sm text-white/35">Fundo</li>
        </ul>
      </section>
    </aside>
  );
}
