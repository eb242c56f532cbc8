// The native program's answers (native.js), for the tests written in TypeScript.
export declare const root: string;
export function example(name: string): string;
export function nativeLinkFragment(args: string[]): string;
export function nativeAnswer(args: string[]): { counts: string[]; values: string[][]; table: string[][] };

// A lesson made in the window and handed out as a link.
export interface Handout {
  link: string;
  table: string[][];
  values: string[][];
  lessonFile: string;
}
export function windowHandouts(): { heights: Handout; comparison: Handout };
