declare module '@core/varnoka_core.mjs' {
  export default function createVarnoka(options: { locateFile: (name: string) => string }): Promise<any>;
}
