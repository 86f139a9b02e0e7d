// The four ways the operator can preview a slide: as the audience projector, the stage display,
// the background-only output or the broadcast lower third would draw it.
import type { OutputKind } from '../../model/layoutTypes';

export type PreviewView = 'auditorio' | 'stage' | 'background' | 'transmissao';

export interface PreviewViewInfo {
  key: PreviewView;
  kind: OutputKind;
  /** Entry of the "PREVIEW" menu. */
  menuLabel: string;
  /** Name at the top left of the main preview. */
  name: string;
  /** Label of its tile in the multi-preview. */
  tileLabel: string;
}

export const PREVIEW_VIEWS: readonly PreviewViewInfo[] = [
  { key: 'auditorio', kind: 'main', menuLabel: 'Auditório (Principal)', name: 'AUDITÓRIO', tileLabel: 'AUDITÓRIO' },
  { key: 'stage', kind: 'stage', menuLabel: 'Stage (Palco)', name: 'STAGE', tileLabel: 'STAGE (PALCO)' },
  { key: 'background', kind: 'background', menuLabel: 'Background (Fundo)', name: 'BACKGROUND', tileLabel: 'BACKGROUND' },
  { key: 'transmissao', kind: 'lobby', menuLabel: 'Transmissão (Terço)', name: 'TRANSMISSÃO', tileLabel: 'TRANSMISSÃO' },
];

export const previewViewInfo = (key: PreviewView): PreviewViewInfo => PREVIEW_VIEWS.find((view) => view.key === key) ?? PREVIEW_VIEWS[0];

/** The views shown together: the ticked ones in menu order, once two or more are ticked. */
export function multiPreviewViews(ticked: ReadonlySet<PreviewView>): PreviewViewInfo[] {
  const shown = PREVIEW_VIEWS.filter((view) => ticked.has(view.key));
  return shown.length >= 2 ? shown : [];
}
