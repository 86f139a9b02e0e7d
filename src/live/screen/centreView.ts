// What the centre column shows: the slide views when the selected item is of the tab's kind,
// otherwise the tab's placeholder. The "Ao vivo" panel stands beside the slide views only.
//
// In "Mídia" with media browsing on, the media folder browser takes the centre (the tab's
// placeholder where no browser is given).
import type { LiveTab } from '../control/liveWorld';

export type CentreView = 'slides' | 'mediaBrowser' | { placeholder: LiveTab };

const KIND_OF_TAB: Record<LiveTab, (type: string | undefined) => boolean> = {
  louvor: (type) => type !== 'bible' && type !== 'media',
  biblia: (type) => type === 'bible',
  midia: (type) => type === 'media',
};

export function centreView(tab: LiveTab, browsingMedia: boolean, selected: { type?: string } | null, hasMediaBrowser = false): CentreView {
  if (tab === 'midia' && browsingMedia) return hasMediaBrowser ? 'mediaBrowser' : { placeholder: tab };
  return selected && KIND_OF_TAB[tab](selected.type) ? 'slides' : { placeholder: tab };
}
