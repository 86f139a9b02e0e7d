// The centre panel's footer, left to right: the Bible translation, "ESTILO", "SAÍDAS", the
// "PREVIEW" menu, previous and next, the aspect ratio and the edit button. Controls whose owner
// has not handed in its action stay hidden; compact mode keeps only previous, next and editing.
import type { ReactNode } from 'react';
import { Button } from '../../lib/ui/Button';
import { IconButton } from '../../lib/ui/IconButton';
import { Select } from '../../lib/ui/Select';
import { ASPECT_RATIOS } from '../../model/theme';
import { useLiveActions } from '../control/useLive';
import { PreviewMenu, type PreviewMenuProps } from './PreviewMenu';

const RATIO_OPTIONS = ASPECT_RATIOS.map((ratio) => ({ value: ratio, label: ratio }));

export interface FooterSlots {
  onOpenOutputs?: () => void;
  onEditLyrics?: () => void;
  translationSlot?: ReactNode;
  /** The "ESTILO" button with the panel it opens. */
  styleSlot?: ReactNode;
  onAspectRatio?: (ratio: string) => void;
}

export interface PanelFooterProps extends FooterSlots {
  itemType?: string;
  compact: boolean;
  /** The "PREVIEW" menu's state; absent where the view has no main preview. */
  previewMenu?: PreviewMenuProps;
  aspectRatio: string;
  /** The media item's own button, for adding pictures and videos. */
  mediaButton?: ReactNode;
}

export function PanelFooter(props: PanelFooterProps) {
  const { itemType, compact, previewMenu, aspectRatio, mediaButton } = props;
  const { onOpenOutputs, onEditLyrics, translationSlot, styleSlot, onAspectRatio } = props;
  const { previousSlide, nextSlide } = useLiveActions();
  const desk = !compact;
  const editLabel = itemType === 'bible' ? 'EDITAR VERSOS' : 'EDITAR LETRA';
  return (
    <footer className="flex flex-wrap items-center gap-2 border-t border-line px-4 py-2">
      {desk && itemType === 'bible' && translationSlot}
      {desk && styleSlot}
      {desk && onOpenOutputs && <Button variant="ghost" icon="cast" title="Gerenciar Saídas e Telas" onClick={onOpenOutputs}>SAÍDAS</Button>}
      {desk && previewMenu && <PreviewMenu {...previewMenu} />}
      <div className="mx-auto flex items-center gap-1">
        <IconButton icon="chevron_left" label="Slide anterior" onClick={previousSlide} />
        <IconButton icon="chevron_right" label="Próximo slide" onClick={nextSlide} />
      </div>
      {desk && onAspectRatio && (
        <div className="w-24">
          <Select label="Proporção da tela" hideLabel value={aspectRatio} options={RATIO_OPTIONS} onValueChange={onAspectRatio} />
        </div>
      )}
      {itemType === 'media' ? mediaButton : onEditLyrics && <Button icon="edit" onClick={onEditLyrics}>{editLabel}</Button>}
    </footer>
  );
}
