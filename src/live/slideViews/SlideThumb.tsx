// One thumbnail of the filmstrip or the grid: the slide's picture with the group colour's bar
// along its bottom, outlined with a check mark while it is in the multi-selection, and under it
// the number, "Atual" on the current slide and the group label (dimmed where the section does
// not start). Memoised: a click on another slide re-renders only the thumbnails whose marks change.
import { memo, type MouseEvent } from 'react';
import { Icon } from '../../lib/ui/Icon';
import type { SlideValue } from '../../model/slideValue';
import type { Theme } from '../../model/theme';
import { parseAspectRatio } from '../../render/aspectRatio';
import type { TokenItem } from '../../render/tokens';
import type { DisplayGroupEntry } from '../groupLabels';
import { ThumbSurface } from './ThumbSurface';

export type SlideClick = (index: number, event: MouseEvent) => void;

export interface SlideThumbProps {
  variant: 'filmstrip' | 'grid';
  item: TokenItem;
  index: number;
  slide: SlideValue;
  theme: Theme;
  group: DisplayGroupEntry;
  groupStarts: boolean;
  current: boolean;
  next: boolean;
  picked: boolean;
  /** Width of the thumbnail in pixels; it fills its cell when absent. */
  width?: number;
  onClick: SlideClick;
}

const FRAME = { current: 'ring-2 ring-accent', next: 'ring-1 ring-accent/40', none: 'ring-1 ring-white/10 hover:ring-white/30' };

export const SlideThumb = memo(function SlideThumb(props: SlideThumbProps) {
  const { variant, item, index, slide, theme, group, groupStarts, current, next, picked, width, onClick } = props;
  const frame = current ? FRAME.current : next ? FRAME.next : FRAME.none;
  const ratio = parseAspectRatio(theme.aspectRatio);
  return (
    <div className="flex flex-col gap-1" style={width ? { width } : undefined}>
      <button
        type="button"
        data-slide-index={index}
        data-testid={variant === 'filmstrip' ? 'filmstrip-slide' : 'grid-slide'}
        aria-current={current}
        aria-pressed={picked}
        onClick={(event) => onClick(index, event)}
        className={`relative block w-full overflow-hidden rounded-md ${frame} ${picked ? 'outline-2 outline-offset-1 outline-white' : ''}`}
        style={{ aspectRatio: `${ratio.width} / ${ratio.height}` }}
      >
        <ThumbSurface item={item} index={index} slide={slide} theme={theme} />
        {group && <span className="absolute inset-x-0 bottom-0" style={{ height: variant === 'filmstrip' ? 3 : 4, background: group.color }} />}
        {picked && (
          <span className="absolute top-1 right-1 flex size-4 items-center justify-center rounded-full bg-white text-black">
            <Icon name="check" size={12} />
          </span>
        )}
      </button>
      <div className="flex min-w-0 items-center gap-1.5 text-[10px] leading-none font-semibold text-white/50">
        <span>{index + 1}</span>
        {current && <span className="text-accent">Atual</span>}
        {group && (
          <span className={`truncate ${groupStarts ? '' : 'opacity-50'}`} style={{ color: group.color }}>
            {group.label}
          </span>
        )}
      </div>
    </div>
  );
});
