// How the layout editor's colour fields reach the program's one colour picker. The picker lives
// with the style panel, above this folder, so the editor's window hands it down here; without a
// slot (a field drawn on its own) the swatch only shows the colour.
import { createContext, type ComponentType } from 'react';
import type { ColourPickerSlotProps } from '../backgrounds/BackgroundPicker';

export interface ColourPickerSlot {
  Picker: ComponentType<ColourPickerSlotProps>;
  /**
   * The picker opened or closed. Dragging in it sends a colour at every step; the editor makes
   * one undo step of everything picked between the opening and the closing.
   */
  onOpenChange: (open: boolean) => void;
}

export const ColourPickerContext = createContext<ColourPickerSlot | null>(null);
