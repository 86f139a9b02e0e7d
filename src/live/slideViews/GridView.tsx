// The grid of thumbnails: 4, 3, 2 or 1 columns by the window's width, an insert button before
// the first cell and after every cell (on its right, or below the last cell of a row). Only the
// rows in view are mounted. In compact mode each cell is a row of words instead.
import { useVirtualizer } from '@tanstack/react-virtual';
import { useEffect, useRef } from 'react';
import { Icon } from '../../lib/ui/Icon';
import { parseAspectRatio } from '../../render/aspectRatio';
import { gridColumns } from './gridColumns';
import { InsertButton } from './InsertButton';
import { firstLines, slideSummary } from './slideSummary';
import { SlideThumb } from './SlideThumb';
import { thumbProps, type SlidesViewProps } from './slidesViewProps';
import { useElementWidth } from './useElementWidth';
import { useWindowWidth } from '../../lib/useWindowWidth';

const PADDING = 16;
const COLUMN_GAP = 28;
const ROW_GAP = 28;
const LABEL_HEIGHT = 18;
const BUTTON = 20;

export function GridView(props: SlidesViewProps & { compact: boolean }) {
  return props.compact ? <CompactRows {...props} /> : <ThumbnailGrid {...props} />;
}

function ThumbnailGrid(props: SlidesViewProps) {
  const { item, theme, current, onInsert } = props;
  const slides = item.slides ?? [];
  const columns = gridColumns(useWindowWidth());
  const scroller = useRef<HTMLDivElement>(null);
  const width = useElementWidth(scroller);
  const ratio = parseAspectRatio(theme.aspectRatio);
  const leading = onInsert ? COLUMN_GAP : 0;
  const cellWidth = Math.max(40, (width - 2 * PADDING - leading - (columns - 1) * COLUMN_GAP) / columns);
  const rowHeight = Math.round((cellWidth * ratio.height) / ratio.width) + LABEL_HEIGHT + ROW_GAP;
  const rows = Math.ceil(slides.length / columns);

  const virtualizer = useVirtualizer({
    count: rows,
    // Rendering in the same task as the scroll event would stretch that task; React batches instead.
    useFlushSync: false,
    getScrollElement: () => scroller.current,
    estimateSize: () => rowHeight,
    paddingStart: PADDING,
    paddingEnd: PADDING,
    overscan: 2,
  });
  useEffect(() => virtualizer.measure(), [virtualizer, rowHeight]);
  useEffect(() => {
    virtualizer.scrollToIndex(Math.floor(current / columns), { align: 'auto' });
    // Only a new current slide or item moves the grid; a resize keeps the operator's place.
  }, [current, item.id]);

  return (
    <div ref={scroller} data-testid="slide-grid" className="min-h-0 flex-1 overflow-y-auto">
      <div className="relative w-full" style={{ height: virtualizer.getTotalSize() }}>
        {width > 0 && virtualizer.getVirtualItems().map((row) => (
          <div key={row.index} className="absolute flex" style={{ top: row.start, left: PADDING + leading, gap: COLUMN_GAP }}>
            {Array.from({ length: columns }, (_, column) => row.index * columns + column)
              .filter((index) => index < slides.length)
              .map((index, column) => (
                <div key={index} className="relative" style={{ width: cellWidth }}>
                  <SlideThumb variant="grid" {...thumbProps(props, index)} />
                  {onInsert && index === 0 && (
                    <InsertButton at={0} onInsert={onInsert} className="absolute top-1/3" style={{ left: -(COLUMN_GAP + BUTTON) / 2 }} />
                  )}
                  {onInsert && (
                    column === columns - 1 || index === slides.length - 1
                      ? <InsertButton at={index + 1} onInsert={onInsert} className="absolute left-1/2 -translate-x-1/2" style={{ bottom: -(ROW_GAP + BUTTON) / 2 }} />
                      : <InsertButton at={index + 1} onInsert={onInsert} className="absolute top-1/3" style={{ right: -(COLUMN_GAP + BUTTON) / 2 }} />
                  )}
                </div>
              ))}
          </div>
        ))}
      </div>
    </div>
  );
}

function CompactRows({ item, current, picked, onSlideClick }: SlidesViewProps) {
  const slides = item.slides ?? [];
  return (
    <ol data-testid="slide-grid" className="flex min-h-0 flex-1 flex-col gap-1 overflow-y-auto p-2">
      {slides.map((slide, index) => {
        const summary = slideSummary(slide);
        return (
          <li key={index}>
            <button
              type="button"
              data-slide-index={index}
              aria-current={index === current}
              aria-pressed={picked.has(index)}
              onClick={(event) => onSlideClick(index, event)}
              className={`flex w-full items-start gap-3 rounded-md px-3 py-2 text-left text-sm ${index === current ? 'bg-accent/20 ring-1 ring-accent' : 'bg-white/5'} ${picked.has(index) ? 'outline-2 outline-white' : ''}`}
            >
              <span className="w-6 shrink-0 text-xs font-bold text-white/40">{index + 1}</span>
              <span className="min-w-0 flex-1 whitespace-pre-line text-white/85">
                {summary.kind === 'media' ? <><Icon name="image" size={16} className="align-middle" /> {summary.name}</> : summary.kind === 'text' ? firstLines(summary.text, 2) : ''}
              </span>
              {index === current && <span className="text-[10px] font-bold text-accent">ATUAL</span>}
            </button>
          </li>
        );
      })}
    </ol>
  );
}
