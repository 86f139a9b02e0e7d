// The live control screen of an open schedule, in three columns under the title bar: the
// sidebar, the centre (the selected item's slide views, or the tab's placeholder) and, beside
// the slide views only, the "Ao vivo" panel.
import type { ReactNode } from 'react';
import type { ItemId, Schedule } from '../../model/records';
import { useLive } from '../control/useLive';
import { PassageTranslationMenu } from '../bible/PassageTranslationMenu';
import { SlideViews } from '../slideViews/SlideViews';
import { StyleButton } from '../style/StyleButton';
import { useThemeOperations } from '../style/useThemeOperations';
import { useThemeGalleryActions } from '../themes/useThemeGallery';
import { useLayoutEditorActions } from '../layoutEditor/useLayoutEditor';
import { CentrePlaceholder } from './CentrePlaceholder';
import { centreView } from './centreView';
import { LivePanelSlot } from './LivePanelSlot';
import { ScheduleSidebar } from './ScheduleSidebar';
import { useUnsavedMarker } from '../portable/usePortableFile';

export interface LiveScreenProps {
  schedule: Schedule;
  onOpenOutputs: () => void;
  onAddVerses?: () => void;
  onEditLyrics?: (id: ItemId) => void;
  onSaveAsSetlist?: () => void;
  /** The "Mídia" tab's folders (sidebar) and the media browser (centre), given by the root. */
  mediaSlots?: MediaSlots;
}

export interface MediaSlots {
  sidebar: ReactNode;
  browser: ReactNode;
}

export function LiveScreen({ schedule, onOpenOutputs, onAddVerses, onEditLyrics, onSaveAsSetlist, mediaSlots }: LiveScreenProps) {
  const tab = useLive((s) => s.live.activeTab);
  const browsingMedia = useLive((s) => s.live.browsingMedia);
  const selected = useLive((s) => s.derived.selectedDisplay);
  const view = centreView(tab, browsingMedia, selected, mediaSlots !== undefined);
  const { changeAspectRatio } = useThemeOperations();
  const themeGallery = useThemeGalleryActions();
  const layoutEditor = useLayoutEditorActions();
  const unsaved = useUnsavedMarker();
  return (
    <div data-testid="live-screen" className="relative flex h-full w-full overflow-hidden">
      <ScheduleSidebar
        schedule={schedule}
        unsaved={unsaved}
        onAddVerses={onAddVerses}
        onEditLyrics={onEditLyrics}
        onSaveAsSetlist={onSaveAsSetlist}
        mediaFolders={mediaSlots?.sidebar}
      />
      {view === 'mediaBrowser' ? (
        mediaSlots?.browser
      ) : view === 'slides' ? (
        <>
          <div className="flex min-w-0 flex-1 flex-col">
            <SlideViews
              onOpenOutputs={onOpenOutputs}
              onAspectRatio={changeAspectRatio}
              styleSlot={<StyleButton onOpenGallery={themeGallery.open} onOpenEditor={layoutEditor.open} />}
              translationSlot={<PassageTranslationMenu />}
              onEditLyrics={onEditLyrics && selected ? () => onEditLyrics(selected.id) : undefined}
            />
          </div>
          <LivePanelSlot />
        </>
      ) : (
        <CentrePlaceholder tab={view.placeholder} />
      )}
    </div>
  );
}
