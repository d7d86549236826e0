;-------------------------------------------------------------
; This file is created with Wavelace automatically.
; Do not modify me.
;-------------------------------------------------------------

include TDFMacros.inc
include TDFHeaders.inc

BGLHeader 36, 35, 141, 140, LWMHeader, TerrainHeaderStart

LWMHeader label word
	LWMFileHeader 201h, LWMIndexStart, LWMDataStart, LWMEnd

LWMStart  label word
DataStart label word

;--------------------------------------------------------
LWMDataStart label word
LWMDataStart_0 label word
	LWMDataAreaFill16x16 0, 0, 0, 1, 1, 0, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill16x16 0, 0, 0, 1, 1, 0, 1
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill8x8 0, 0, 0, 1, 0, 0, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill8x8 0, 0, 0, 1, 0, 0, 3
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill8x8 0, 0, 0, 1, 1, 0, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill8x8 0, 0, 0, 1, 1, 0, 1
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill8x8 0, 0, 0, 1, 1, 0, 3
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 1, 0, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 3, 0, 4
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 3, 0, 5
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 0, 0, 4
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 1, 0, 4
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 3, 0, 11
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 4, 0, 11
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 5, 0, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 5, 0, 9
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 5, 0, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 5, 0, 11
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 1, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 2, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 2, 23
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 23
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 23
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 5, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 5, 23
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 6, 12
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 7, 12
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 8, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 9, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 9, 17
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 9, 18
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 9, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 9, 20
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 9, 21
	LWMDataAreaHeight -9999, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 10
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 11
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 11
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 11
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 11
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 9
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 160
		LWMPoint 0, 56
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 101
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 177
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 9
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 229, 255
		LWMPoint 0, 160
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 10
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 10
		LWMPoint 229, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 26
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 101
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 10
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 115
		LWMPoint 0, 10
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 23
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 89, 255
		LWMPoint 255, 205
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 24
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 89, 0
		LWMPoint 0, 0
		LWMPoint 0, 26
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 10
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 219
		LWMPoint 0, 115
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 130
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 205
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 10
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 86, 255
		LWMPoint 0, 219
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 11
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 69
		LWMPoint 86, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 54
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 130
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 11
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 173
		LWMPoint 0, 69
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 22
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 184, 255
		LWMPoint 255, 234
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 23
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 184, 0
		LWMPoint 0, 0
		LWMPoint 0, 54
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 11
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 197, 255
		LWMPoint 0, 173
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 12
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 23
		LWMPoint 197, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 158
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 234
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 128
		LWMPoint 0, 23
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 83
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 158
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 126, 255
		LWMPoint 114, 174
		LWMPoint 0, 128
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 164, 255
		LWMPoint 126, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 202, 255
		LWMPoint 164, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 240, 255
		LWMPoint 202, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 16
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 93
		LWMPoint 240, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 7
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 83
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 16
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 24, 255
		LWMPoint 0, 93
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 62, 255
		LWMPoint 24, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 100, 255
		LWMPoint 62, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 138, 255
		LWMPoint 100, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 177, 255
		LWMPoint 138, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 21
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 25, 255
		LWMPoint 207, 201
		LWMPoint 177, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 22
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 25, 0
		LWMPoint 0, 0
		LWMPoint 0, 7
LWMDataEnd_0 label word
LWMDataEnd label word
;--------------------------------------------------------

LWMIndexStart label word
	LWMIndexHeader 1, LWMIndexData

LWMIndexData label word
	Cell_id_683_154  EQU LWMCellID 0, 0, 1, 683, 154
	LWMIndexEntry Cell_id_683_154, LWMStart, LWMDataStart_0, LWMDataEnd_0

LWMEnd label word
;EOF
