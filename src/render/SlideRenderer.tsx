// The slide renderer: the one component that draws every surface showing a slide (outputs,
// previews, thumbnails, the broadcast page, the layout editor's canvas). It fills the box it is
// placed in: black (or transparent) surface, background, overlay, then the layout's layers.
// It keeps no state beyond what it draws: fit factors, the ticking clock, slides in transition.
// The surface is a CSS size container (layout pixels are container units), so the caller must
// give it a box with a definite width and height, such as the aspect-ratio box of an output.
import { memo, useMemo, type CSSProperties, type ReactNode } from 'react';
import type { SlideValue } from '../model/slideValue';
import { BackgroundLayer } from './BackgroundLayer';
import { surfaceNeedsClock } from './clockRefresh';
import { layersToDraw } from './layerOrder';
import type {
  BackgroundVideoState, Layout, LayoutLayer, LayoutOverlay, RenderMode, SlideData, UnitBasis,
} from '../model/layoutTypes';
import { ImageLayerView, ShapeLayerView } from './ShapeLayerView';
import { SlideLayerView } from './SlideLayerView';
import { TextLayerView } from './TextLayerView';
import type { Theme } from '../model/theme';
import { contextFromSlideData, isMediaContent, type TokenContext } from './tokens';
import { LAYOUT_PIXEL_VAR, layoutPixelDefinition, percent } from './units';
import { useClock } from './useClock';
import type { BgVideoClock } from './videoClock';

export interface SlideRendererProps {
  layout: Layout;
  theme: Theme;
  data: SlideData;
  mode?: RenderMode;
  bgVideoState?: BackgroundVideoState | null;
  /** Where the background video on the air stands ("live" mode keeps in step with it). */
  bgVideoClock?: BgVideoClock | null;
  showControls?: boolean;
  unitBasis?: UnitBasis;
  transparent?: boolean;
}

const BLEND_MODES = new Set(['normal', 'multiply', 'screen', 'overlay', 'darken', 'soft-light']);

function Overlay({ overlay }: { overlay: LayoutOverlay | undefined }) {
  if (!overlay || !(Number(overlay.opacity) > 0)) return null;
  const blend = BLEND_MODES.has(String(overlay.blendMode)) ? overlay.blendMode : 'normal';
  return (
    <div
      data-overlay=""
      style={{
        position: 'absolute', inset: 0, background: overlay.color, opacity: Math.min(1, Number(overlay.opacity)),
        mixBlendMode: blend as CSSProperties['mixBlendMode'],
      }}
    />
  );
}

interface LayerContext {
  theme: Theme;
  context: TokenContext;
  content: SlideValue | null | undefined;
  isPreview: boolean;
  showControls: boolean;
}

function layerBody(layer: LayoutLayer, env: LayerContext): ReactNode {
  switch (layer.type) {
    case 'slide':
      return <SlideLayerView layer={layer} content={env.content} theme={env.theme} context={env.context} isPreview={env.isPreview} showControls={env.showControls} />;
    case 'text':
    case 'clock':
      return <TextLayerView layer={layer} theme={env.theme} context={env.context} />;
    case 'shape':
      return <ShapeLayerView layer={layer} />;
    case 'image':
      return <ImageLayerView layer={layer} />;
    default:
      return null;
  }
}

function LayerBox({ layer, children }: { layer: LayoutLayer; children: ReactNode }) {
  const opacity = typeof layer.opacity === 'number' ? layer.opacity : 1;
  const rotation = typeof layer.rotation === 'number' ? layer.rotation : 0;
  return (
    <div
      data-layer-id={layer.id}
      style={{
        position: 'absolute',
        left: percent(layer.x),
        top: percent(layer.y),
        width: percent(layer.width),
        height: percent(layer.height),
        opacity,
        transform: rotation ? `rotate(${rotation}deg)` : undefined,
        transformOrigin: 'center',
      }}
    >
      {children}
    </div>
  );
}

/** One layer, memoised: a change of one layer (a drag in the layout editor) redraws only that one. */
const DrawnLayer = memo(function DrawnLayer({ layer, env }: { layer: LayoutLayer; env: LayerContext }) {
  return <LayerBox layer={layer}>{layerBody(layer, env)}</LayerBox>;
});

export function SlideRenderer({
  layout, theme, data, mode = 'preview', bgVideoState = null, bgVideoClock = null, showControls = false, unitBasis = 'width', transparent = false,
}: SlideRendererProps) {
  const content = data?.content;
  const now = useClock(surfaceNeedsClock(layout, content));
  const context = useMemo(() => contextFromSlideData(data, now), [data, now]);
  const layers = useMemo(() => layersToDraw(layout?.layers, context), [layout, context]);
  const media = content != null && isMediaContent(content);
  const source = layout?.background?.source;
  // A projected picture, video or sound stands on the plain surface, not on the theme's look.
  const showBackground = !(media && source !== 'color' && source !== 'none');
  const isPreview = mode !== 'live';
  const env = useMemo<LayerContext>(() => ({ theme, context, content, isPreview, showControls }), [theme, context, content, isPreview, showControls]);

  return (
    <div
      data-testid="slide-surface"
      data-mode={mode}
      style={{
        position: 'relative',
        width: '100%',
        height: '100%',
        overflow: 'hidden',
        containerType: 'size',
        background: transparent ? 'transparent' : '#000000',
        [LAYOUT_PIXEL_VAR as string]: layoutPixelDefinition(unitBasis),
      } as CSSProperties}
    >
      {showBackground && <BackgroundLayer background={layout?.background} theme={theme} mode={mode} bgVideoState={bgVideoState} bgVideoClock={bgVideoClock} />}
      <Overlay overlay={layout?.overlay} />
      {layers.map((layer) => <DrawnLayer key={layer.id} layer={layer} env={env} />)}
    </div>
  );
}
