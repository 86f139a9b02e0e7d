// An animated background: the named effect of the shader library filling its box, covering it
// at a pixel ratio of 1. It runs while animation is requested, at least 1 % of the box is on
// screen and the page is shown; otherwise it is frozen (speed 0) but stays visible. Losing the
// keyboard focus does not pause it: output windows keep moving while the operator works in the
// control window. While the library's code is being made ready the box shows "#0A0A0A".
import { useEffect, useMemo, useRef, useState } from 'react';
import { effectProps } from './shaderParams';
import { effectIdOf, GRAIN_STATIC_ID } from './shaderPresets';
import { effectComponent, loadShaderLibrary, type ShaderLibrary } from './shaderLibrary';
import { normaliseShaderId, type ShaderProps } from '../model/theme';

export const PREPARING_COLOUR = '#0A0A0A';
const MIN_VISIBLE_RATIO = 0.01;
const PICTURE_EFFECTS = new Set(['water', 'paper-texture', 'halftone-dots', 'halftone-cmyk', 'fluted-glass']);

export interface AnimatedBackgroundProps {
  shaderId: string;
  params: ShaderProps | null | undefined;
  /** Picture input of effects that draw over a picture, used when the parameters name none. */
  picture?: string | null;
  animated?: boolean;
  pixelRatio?: number;
  /** A fixed time in milliseconds, for still pictures. */
  frame?: number;
  webGlContextAttributes?: WebGLContextAttributes;
}

function useShaderLibrary(): ShaderLibrary | null {
  const [library, setLibrary] = useState<ShaderLibrary | null>(null);
  useEffect(() => {
    let live = true;
    loadShaderLibrary().then(
      (loaded) => live && setLibrary(loaded),
      (error: unknown) => console.error('Erro ao carregar os efeitos de fundo:', error),
    );
    return () => {
      live = false;
    };
  }, []);
  return library;
}

/** Whether at least 1 % of the element is on screen and its page is shown. */
function useOnScreen(element: React.RefObject<HTMLElement | null>): boolean {
  const [visible, setVisible] = useState(true);
  const [pageShown, setPageShown] = useState(() => typeof document === 'undefined' || !document.hidden);
  useEffect(() => {
    const onVisibility = () => setPageShown(!document.hidden);
    document.addEventListener('visibilitychange', onVisibility);
    const target = element.current;
    let observer: IntersectionObserver | null = null;
    if (target && typeof IntersectionObserver !== 'undefined') {
      observer = new IntersectionObserver(
        ([entry]) => setVisible(entry.isIntersecting && entry.intersectionRatio >= MIN_VISIBLE_RATIO),
        { threshold: [0, MIN_VISIBLE_RATIO] },
      );
      observer.observe(target);
    }
    return () => {
      document.removeEventListener('visibilitychange', onVisibility);
      observer?.disconnect();
    };
  }, [element]);
  return visible && pageShown;
}

export function AnimatedBackground({
  shaderId, params, picture, animated = true, pixelRatio = 1, frame, webGlContextAttributes,
}: AnimatedBackgroundProps) {
  const box = useRef<HTMLDivElement>(null);
  const library = useShaderLibrary();
  const onScreen = useOnScreen(box);
  const effectId = effectIdOf(shaderId);
  const running = animated && onScreen;
  const props = useMemo(() => {
    const stored = params ?? {};
    const base = effectProps(effectId, normaliseShaderId(shaderId) === GRAIN_STATIC_ID ? { ...stored, speed: 0 } : stored, running);
    if (PICTURE_EFFECTS.has(effectId) && !base.image && picture) base.image = picture;
    return base;
  }, [effectId, shaderId, params, running, picture]);
  const Effect = library ? effectComponent(library, shaderId) : null;

  return (
    <div
      ref={box}
      data-animated-background={effectId}
      style={{ position: 'absolute', inset: 0, background: library ? undefined : PREPARING_COLOUR }}
    >
      {Effect && (
        <Effect
          {...props}
          {...(frame !== undefined ? { frame } : {})}
          minPixelRatio={pixelRatio}
          webGlContextAttributes={webGlContextAttributes}
          style={{ position: 'absolute', inset: 0 }}
        />
      )}
    </div>
  );
}
