// One slide as one kind of output would draw it: the slide renderer in preview mode with the
// layout of the view's output kind. With the output switched off (shown only for the slide on
// the air) it is black with the words in red.
import { memo } from 'react';
import type { SlideData } from '../../model/layoutTypes';
import type { Theme } from '../../model/theme';
import { SlideRenderer } from '../../render/SlideRenderer';
import { useLayoutFor } from '../projection/useLayoutFor';
import type { PreviewViewInfo } from './previewViews';

export interface ViewPreviewProps {
  view: PreviewViewInfo;
  data: SlideData;
  theme: Theme;
  /** The output is off and this preview shows the slide on the air. */
  off?: boolean;
  showControls?: boolean;
}

export const ViewPreview = memo(function ViewPreview({ view, data, theme, off = false, showControls = false }: ViewPreviewProps) {
  const layout = useLayoutFor(view.kind);
  if (off) {
    return (
      <div className="flex h-full w-full items-center justify-center bg-black">
        <span className="text-sm font-bold text-red-500">Saída desligada</span>
      </div>
    );
  }
  return <SlideRenderer layout={layout} theme={theme} data={data} mode="preview" showControls={showControls} />;
});
