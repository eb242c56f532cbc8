// The graph kinds in the core's order: the radio buttons' names and the number each one sends.
export const graphKindNames = ['ヒストグラム', '度数多角形', '相対度数多角形', '箱ひげ図', 'ドットプロット'];
