// The filmstrip view's large preview: the selected slide in the theme's aspect ratio (3:1 in
// compact mode) inside an accent frame, the view's name at the top left and, while projecting,
// the state badge at the top right. With two or more views ticked in the "PREVIEW" menu their
// previews take its place, two side by side or up to four in a two-by-two grid.
import { isMediaSlide } from '../../model/slideValue';
import { parseAspectRatio, type AspectRatio } from '../../render/aspectRatio';
import type { PreviewBadge } from '../../render/outputState';
import { Tooltip } from '../../lib/ui/Tooltip';
import type { SelectedDisplayItem } from '../control/liveDerived';
import { multiPreviewViews, previewViewInfo, type PreviewView, type PreviewViewInfo } from './previewViews';
import { RatioBox } from './RatioBox';
import { usePreviewOfSelection, type SelectionPreview } from './usePreviewOfSelection';
import { ViewPreview } from './ViewPreview';

const COMPACT_RATIO: AspectRatio = { width: 3, height: 1 };

const ON_AIR_TOOLTIP = 'Este slide está na saída agora';

function StateBadge({ badge, inSync }: { badge: PreviewBadge; inSync: boolean }) {
  const look = inSync ? 'bg-red-600 text-white' : 'bg-black/80 text-white/80';
  return (
    <Tooltip content={inSync ? ON_AIR_TOOLTIP : badge.tooltip}>
      <span data-testid="preview-badge" className={`absolute top-2 right-2 z-10 flex items-center gap-1.5 rounded-full px-2.5 py-1 text-[11px] font-bold ${look}`}>
        {inSync && <span className="h-1.5 w-1.5 animate-pulse rounded-full bg-white" />}
        {badge.text}
      </span>
    </Tooltip>
  );
}

interface FramedPreviewProps {
  view: PreviewViewInfo;
  preview: SelectionPreview;
  ratio: AspectRatio;
  showControls: boolean;
  label: string;
  testId: string;
}

function FramedPreview({ view, preview, ratio, showControls, label, testId }: FramedPreviewProps) {
  return (
    <RatioBox ratio={ratio} className="overflow-hidden rounded-lg ring-2 ring-accent" testId={testId}>
      <ViewPreview view={view} data={preview.data} theme={preview.theme} off={preview.off} showControls={showControls} />
      <span className="absolute top-2 left-2 z-10 rounded bg-black/70 px-2 py-0.5 text-[10px] font-bold tracking-wide text-white/80">{label}</span>
      {preview.badge && <StateBadge badge={preview.badge} inSync={preview.inSync} />}
    </RatioBox>
  );
}

export interface MainPreviewProps {
  item: SelectedDisplayItem;
  index: number;
  view: PreviewView;
  multi: ReadonlySet<PreviewView>;
  compact: boolean;
}

export function MainPreview({ item, index, view, multi, compact }: MainPreviewProps) {
  const preview = usePreviewOfSelection(item, index);
  const ratio = compact ? COMPACT_RATIO : parseAspectRatio(preview.theme.aspectRatio);
  const slide = item.slides?.[index];
  const playable = isMediaSlide(slide) && (slide.type === 'video' || slide.type === 'audio');
  const tiles = multiPreviewViews(multi);
  if (tiles.length >= 2) {
    return (
      <div data-testid="multi-preview" className={`grid min-h-0 flex-1 gap-3 ${tiles.length === 2 ? 'grid-cols-2' : 'grid-cols-2 grid-rows-2'}`}>
        {tiles.map((tile) => (
          <FramedPreview key={tile.key} view={tile} preview={preview} ratio={ratio} showControls={false} label={tile.tileLabel} testId="preview-tile" />
        ))}
      </div>
    );
  }
  const shown = previewViewInfo(view);
  // In compact mode the 3:1 strip takes only its own height, leaving the rest to the thumbnails.
  return (
    <div className={compact ? 'flex w-full shrink-0' : 'flex min-h-0 flex-1'} style={compact ? { aspectRatio: '3 / 1' } : undefined}>
      <FramedPreview view={shown} preview={preview} ratio={ratio} showControls={playable && shown.key === 'auditorio'} label={shown.name} testId="main-preview" />
    </div>
  );
}
