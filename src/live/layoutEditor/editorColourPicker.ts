// The colour picker the layout editor's fields open: the style panel's own, and everything
// picked between its opening and its closing undone in one step, as a drag on the canvas is.
import type { ColourPickerSlot } from '../../render/editors/colourPickerSlot';
import { gestureBegun, gestureEnded, type LayoutEditorState } from '../../render/editors/layoutEditorState';
import { ColourPicker } from '../style/ColourPicker';

export function editorColourPicker(update: (change: (state: LayoutEditorState) => LayoutEditorState) => void): ColourPickerSlot {
  return { Picker: ColourPicker, onOpenChange: (open) => update(open ? gestureBegun : gestureEnded) };
}
