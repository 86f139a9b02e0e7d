// The centre panel of the live control screen: the selected item's display slides, where the
// operator picks the slide that goes on the air. Three views of the same slides (a filmstrip
// under a large preview, a list beside "Atual" and "Próximo", a grid), the section chips, the
// multi-selection with its bar, and the header and footer controls. The panel's own state (view,
// preview views, multi-selection) lives here and is lost when the panel closes; everything else
// is the live store's. Every clickable slide carries its index in `data-slide-index`.
import { useCallback, useEffect, useMemo, useRef, useState, type MouseEvent, type ReactNode } from 'react';
import type { SelectedDisplayItem } from '../control/liveDerived';
import { useLive, useLiveActions } from '../control/useLive';
import { AddMediaButton } from '../media/AddMediaButton';
import { BackgroundVideoBar } from '../projection/BackgroundVideoBar';
import { backgroundVideoOf } from '../../render/videoClock';
import { editsOffered, useSlideEditActions } from '../slideEdits/useSlideEdits';
import { clickSlide } from './multiSelection';
import { Filmstrip } from './Filmstrip';
import { GridView } from './GridView';
import { LegendChips } from './LegendChips';
import { ListView } from './ListView';
import { MainPreview } from './MainPreview';
import { PanelFooter, type FooterSlots } from './PanelFooter';
import { PanelHeader, type ViewMode } from './PanelHeader';
import type { PreviewView } from './previewViews';
import { SelectionBar } from './SelectionBar';
import type { SlidesViewProps } from './slidesViewProps';
import { useCompactMode } from './useCompactMode';
import { useWindowWidth } from '../../lib/useWindowWidth';
import { gridColumns } from './gridColumns';
import { useCentreKeys } from '../keys/useCentreKeys';

export type SlideViewsProps = FooterSlots;

/** The multi-selection, emptied whenever another item is selected (and by Escape, a panel key). */
function useMultiSelection(itemId: unknown) {
  const [picked, setPicked] = useState<number[]>([]);
  useEffect(() => setPicked([]), [itemId]);
  const set = useMemo(() => new Set(picked), [picked]);
  return [picked, set, setPicked] as const;
}

/** One click handler for every view; stable, so memoised thumbnails never re-render for it. */
function useSlideClick(picked: number[], setPicked: (next: number[]) => void) {
  const current = useLive((s) => s.live.selectedSlide);
  const { selectSlide } = useLiveActions();
  const latest = useRef({ picked, current });
  latest.current = { picked, current };
  return useCallback((index: number, event: MouseEvent) => {
    const outcome = clickSlide(latest.current.picked, latest.current.current, index, {
      toggle: event.ctrlKey || event.metaKey,
      range: event.shiftKey,
    });
    setPicked(outcome.selection);
    if (outcome.select !== null) selectSlide(outcome.select);
  }, [selectSlide, setPicked]);
}

export function SlideViews(props: SlideViewsProps) {
  const item = useLive((s) => s.derived.selectedDisplay);
  if (!item) return null;
  return <Panel item={item} slots={props} />;
}

function Panel({ item, slots }: { item: SelectedDisplayItem; slots: SlideViewsProps }) {
  const current = useLive((s) => s.live.selectedSlide);
  const theme = useLive((s) => s.derived.previewTheme);
  const { selectSlide } = useLiveActions();
  const compact = useCompactMode();
  const [mode, setMode] = useState<ViewMode>('filmstrip');
  const [view, setView] = useState<PreviewView>('auditorio');
  const [multi, setMulti] = useState<ReadonlySet<PreviewView>>(new Set());
  const [picked, pickedSet, setPicked] = useMultiSelection(item.id);
  const onSlideClick = useSlideClick(picked, setPicked);
  const offered = useMemo(() => editsOffered(item), [item]);
  const { insertSlide, groupSlides } = useSlideEditActions();
  const onGroup = (label: string | null) => {
    groupSlides(picked, label);
    setPicked([]);
  };

  const viewProps: SlidesViewProps = {
    item, theme, current, picked: pickedSet, onSlideClick, onInsert: offered.insert ? insertSlide : undefined,
  };
  const groups = item.displayGroups ?? [];
  const width = useWindowWidth();
  useCentreKeys(
    {
      view: mode,
      current,
      count: item.slides?.length ?? 0,
      columns: compact ? 1 : gridColumns(width),
      groups,
      multiSelected: picked.length > 0,
      offered,
    },
    () => setPicked([]),
  );
  const video = backgroundVideoOf(theme);

  let body: ReactNode;
  if (mode === 'list') {
    body = <ListView {...viewProps} onSelect={selectSlide} />;
  } else if (mode === 'grid') {
    body = <GridView {...viewProps} compact={compact} />;
  } else {
    body = (
      <div className="flex min-h-0 flex-1 flex-col gap-3 p-3">
        <MainPreview item={item} index={current} view={view} multi={multi} compact={compact} />
        <LegendChips groups={groups} current={current} onSelect={selectSlide} />
        <Filmstrip {...viewProps} />
      </div>
    );
  }

  return (
    <section data-testid="slide-views" className="relative flex min-h-0 min-w-0 flex-1 flex-col bg-ground">
      <PanelHeader title={item.title} artist={item.artist} mode={mode} onMode={setMode} compact={compact} onOpenOutputs={slots.onOpenOutputs} />
      {body}
      <PanelFooter
        {...slots}
        itemType={item.type}
        compact={compact}
        aspectRatio={String(theme.aspectRatio)}
        mediaButton={<AddMediaButton itemId={item.id} />}
        previewMenu={mode === 'list' ? undefined : {
          view,
          multi,
          onView: (next) => {
            setView(next);
            setMulti(new Set());
          },
          onToggleMulti: (toggled) => setMulti((before) => {
            const next = new Set(before);
            if (!next.delete(toggled)) next.add(toggled);
            return next;
          }),
        }}
      />
      {video && (
        <div className="px-4 pb-3">
          <BackgroundVideoBar video={video} />
        </div>
      )}
      {picked.length > 0 && <SelectionBar count={picked.length} onGroup={offered.group ? onGroup : undefined} onClose={() => setPicked([])} />}
    </section>
  );
}
