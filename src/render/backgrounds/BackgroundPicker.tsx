// The background picker: "Cores", "Mídia" and, where effects are offered, "Shaders". It opens on
// the tab of the theme's background and reports each choice as one BackgroundChoice; the caller
// applies it (applyBackgroundChoice, then its own apply rule). The same picker sits in place (the
// "Ao vivo" panel) or floats from a trigger (FloatingBackgroundPicker). The colour picker is the
// caller's, so every colour field of the program shares one; the media folder comes from
// PickerMediaContext.
import { useState, type ComponentType, type ReactElement } from 'react';
import { Popover } from '../../lib/ui/Popover';
import { TabPanel, Tabs } from '../../lib/ui/Tabs';
import { normaliseShaderId, type BackgroundChoice, type Theme } from '../../model/theme';
import { loadEffectDefaults } from '../shaderLibrary';
import type { ShaderPreset } from '../shaderPresets';
import type { UploadPicture } from './EditorControls';
import { EffectEditor } from './EffectEditor';
import { MediaTab } from './MediaTab';
import type { PickerTile } from './pickerMedia';
import { openingTab, type MediaKind, type PickerTab } from './pickerRules';
import { ShaderTab } from './ShaderTab';

export interface ColourPickerSlotProps {
  value: string;
  onChange: (colour: string) => void;
}

export interface BackgroundPickerProps {
  theme: Theme;
  /** The "Shaders" tab: the "Ao vivo" panel and the theme editor offer effects. */
  offerEffects: boolean;
  onChoice: (choice: BackgroundChoice) => void;
  ColourPicker: ComponentType<ColourPickerSlotProps>;
  /** Sends a picture for an effect's "Imagem de fundo" to the account's file storage. */
  upload: UploadPicture;
  /** The schedule's media slides of a kind, listed after the media folder's files. */
  scheduleMedia: (kind: MediaKind) => PickerTile[];
}

const TABS = [
  { value: 'colours', label: 'Cores', icon: 'palette' },
  { value: 'media', label: 'Mídia', icon: 'image' },
  { value: 'shaders', label: 'Shaders', icon: 'texture' },
] as const;

export function BackgroundPicker({ theme, offerEffects, onChoice, ColourPicker, upload, scheduleMedia }: BackgroundPickerProps) {
  const [tab, setTab] = useState<PickerTab>(() => openingTab(theme, offerEffects));
  const [editing, setEditing] = useState<ShaderPreset | null>(null);
  const choosePreset = (preset: ShaderPreset) =>
    loadEffectDefaults(preset.id).then(
      (props) => onChoice({ kind: 'animated', shaderId: preset.id, props }),
      (error: unknown) => console.error('Erro ao carregar os efeitos de fundo:', error),
    );
  const editedIsCurrent = editing !== null && !!theme.shaderId && normaliseShaderId(theme.shaderId) === editing.id;

  return (
    <div data-testid="background-picker" className="flex flex-col gap-2">
      <Tabs label="Fundo" value={tab} onValueChange={(value) => setTab(value as PickerTab)} tabs={offerEffects ? TABS : TABS.slice(0, 2)}>
        <TabPanel value="colours">
          {/* The shared picker is 300 px wide; here it takes the column's width. */}
          <div className="[&_[data-testid=colour-picker]]:!w-full">
            <ColourPicker value={theme.backgroundColor} onChange={(color) => onChoice({ kind: 'color', color })} />
          </div>
        </TabPanel>
        <TabPanel value="media">
          <MediaTab theme={theme} scheduleMedia={scheduleMedia} onChoice={onChoice} />
        </TabPanel>
        {offerEffects && (
          <TabPanel value="shaders">
            <ShaderTab theme={theme} onPreset={(preset) => void choosePreset(preset)} onEmpty={() => onChoice({ kind: 'removeAnimated' })} onEdit={setEditing} />
          </TabPanel>
        )}
      </Tabs>
      <EffectEditor
        preset={editing}
        current={editedIsCurrent ? theme.shaderProps : null}
        upload={upload}
        onApply={(props) => editing && onChoice({ kind: 'animated', shaderId: editing.id, props })}
        onClose={() => setEditing(null)}
      />
    </div>
  );
}

/** The picker floating from a trigger (the theme editor's background field). */
export function FloatingBackgroundPicker({ trigger, ...picker }: BackgroundPickerProps & { trigger: ReactElement }) {
  return (
    <Popover trigger={trigger} side="right" align="start">
      <div className="w-[320px] p-2">
        <BackgroundPicker {...picker} />
      </div>
    </Popover>
  );
}
