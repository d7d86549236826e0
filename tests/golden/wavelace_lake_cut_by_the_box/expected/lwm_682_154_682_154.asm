;-------------------------------------------------------------
; This file is created with Wavelace automatically.
; Do not modify me.
;-------------------------------------------------------------

include TDFMacros.inc
include TDFHeaders.inc

BGLHeader 36, 35, 141, 139, LWMHeader, TerrainHeaderStart

LWMHeader label word
	LWMFileHeader 201h, LWMIndexStart, LWMDataStart, LWMEnd

LWMStart  label word
DataStart label word

;--------------------------------------------------------
LWMDataStart label word
LWMDataStart_0 label word
	LWMDataAreaFill8x8 0, 0, 0, 1, 0, 0, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill8x8 0, 0, 0, 1, 1, 0, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill8x8 0, 0, 0, 1, 2, 0, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill8x8 0, 0, 0, 1, 3, 0, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 0, 0, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 0, 0, 3
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 0, 0, 4
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 0, 0, 5
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 0, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 0, 0, 7
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 1, 0, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 2, 0, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 3, 0, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 3, 0, 3
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 3, 0, 4
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 4, 0, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 5, 0, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 5, 0, 3
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 5, 0, 4
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 6, 0, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 7, 0, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 7, 0, 3
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 7, 0, 4
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 7, 0, 5
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 7, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 7, 0, 7
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 2, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 3, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 4, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 5, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 6, 0, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 7, 0, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 8, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 8, 0, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 9, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 9, 0, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 10, 0, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 11, 0, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 12, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 13, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 15
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 17
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 18
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 20
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 21
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 23
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 24
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 25
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 26
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 27
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 28
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 29
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 30
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 31
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 5, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 6, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 7, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 8, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 9, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 10, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 11, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 12, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 13, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 14, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 15, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 16, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 16, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 16, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 17, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 17, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 17, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 18, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 18, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 18, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 19, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 19, 15
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 19, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 19, 17
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 19, 18
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 19, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 19, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 20, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 21, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 22, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 23, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 24, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 25, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 26, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 27, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 19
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
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 25
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 26
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 27
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 28
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 29
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 30
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 31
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
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 18, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 18, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 18, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 19, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 20, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 25
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 26
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 27
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 28
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 29
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 30
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 31
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 68, 129
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 25
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 26
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 27
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 28
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 29
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 30
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 31
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 23, 129
		LWMPoint 23, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 15
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 23, 0
		LWMPoint 23, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 16
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 23, 0
		LWMPoint 23, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 17
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 23, 0
		LWMPoint 23, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 18
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 23, 0
		LWMPoint 23, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 19
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 23, 0
		LWMPoint 23, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 20
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 23, 0
		LWMPoint 23, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 21
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 23, 0
		LWMPoint 23, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 22
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 23, 0
		LWMPoint 23, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 23
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 155
		LWMPoint 255, 0
		LWMPoint 23, 0
		LWMPoint 23, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 23
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 155
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 23
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 155
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 23
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 155
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 222, 129
		LWMPoint 222, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 222, 0
		LWMPoint 222, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 222, 0
		LWMPoint 222, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 222, 0
		LWMPoint 222, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 222, 0
		LWMPoint 222, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 14
		LWMPoint 255, 0
		LWMPoint 222, 0
		LWMPoint 222, 14
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 23
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 155
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 14
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 14
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 23
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 155
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 60, 129
		LWMPoint 60, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 15
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 60, 0
		LWMPoint 60, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 16
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 83
		LWMPoint 255, 0
		LWMPoint 60, 0
		LWMPoint 60, 83
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 14
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 14
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 23
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 155
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 18, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 18, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 18, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 18, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 153, 255
		LWMPoint 153, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 18, 15
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 153, 255
		LWMPoint 153, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 18, 16
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 153, 83
		LWMPoint 153, 0
		LWMPoint 0, 0
		LWMPoint 0, 83
	LWMDataAreaDrawPolygons 1, 3, 1, 18, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 14
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 14
	LWMDataAreaDrawPolygons 1, 3, 1, 18, 23
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 155
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 19, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 19, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 19, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 246, 255
		LWMPoint 246, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 19, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 246, 255
		LWMPoint 246, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 19, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 246, 255
		LWMPoint 246, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 19, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 246, 255
		LWMPoint 246, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 19, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 246, 255
		LWMPoint 246, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 19, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 246, 14
		LWMPoint 246, 0
		LWMPoint 0, 0
		LWMPoint 0, 14
	LWMDataAreaDrawPolygons 1, 3, 1, 19, 23
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 155
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 20, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 20, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 20, 23
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 155
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 23
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 155
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 23
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 155
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 23
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 155
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 14
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 190, 255
		LWMPoint 190, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 15
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 190, 255
		LWMPoint 190, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 16
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 190, 255
		LWMPoint 190, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 17
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 190, 255
		LWMPoint 190, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 18
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 190, 255
		LWMPoint 190, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 19
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 190, 255
		LWMPoint 190, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 20
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 190, 255
		LWMPoint 190, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 21
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 190, 255
		LWMPoint 190, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 22
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 190, 255
		LWMPoint 190, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 23
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 190, 155
		LWMPoint 190, 0
		LWMPoint 0, 0
		LWMPoint 0, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 129
		LWMPoint 0, 129
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 25
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 26
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 27
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 28
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 29
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 30
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 31
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
LWMDataEnd_0 label word
LWMDataEnd label word
;--------------------------------------------------------

LWMIndexStart label word
	LWMIndexHeader 1, LWMIndexData

LWMIndexData label word
	Cell_id_682_154  EQU LWMCellID 0, 0, 1, 682, 154
	LWMIndexEntry Cell_id_682_154, LWMStart, LWMDataStart_0, LWMDataEnd_0

LWMEnd label word
;EOF
