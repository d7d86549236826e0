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
	LWMDataAreaFill16x16 0, 0, 0, 1, 0, 0, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill16x16 0, 0, 0, 1, 0, 0, 1
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill8x8 0, 0, 0, 1, 2, 0, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill8x8 0, 0, 0, 1, 2, 0, 3
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill8x8 0, 0, 0, 1, 3, 0, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 4, 0, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 4, 0, 3
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 4, 0, 4
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 4, 0, 5
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 5, 0, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 6, 0, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 6, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 6, 0, 7
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 7, 0, 7
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 10, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 10, 0, 7
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 10, 0, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 10, 0, 9
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 10, 0, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 10, 0, 11
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 11, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 12, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 13, 0, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 14, 0, 4
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 14, 0, 13
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 15, 0, 4
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 15, 0, 12
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 15, 0, 13
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 22, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 22, 15
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 22, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 22, 17
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 22, 18
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 22, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 22, 23
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 23, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 23, 23
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 25, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 25, 17
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 25, 18
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 26, 12
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 26, 18
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 27, 18
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 11
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 25
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 29, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 29, 25
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 30, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 14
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
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 14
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
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 11
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 11
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 10
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 11
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 19
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 41
		LWMPoint 223, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 223, 0
		LWMPoint 184, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 184, 0
		LWMPoint 146, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 146, 0
		LWMPoint 108, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 193
		LWMPoint 255, 0
		LWMPoint 108, 0
		LWMPoint 85, 155
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 81
		LWMPoint 178, 129
		LWMPoint 159, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 159, 0
		LWMPoint 121, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 121, 0
		LWMPoint 82, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 82, 0
		LWMPoint 44, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 44, 0
		LWMPoint 6, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 19
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 6, 0
		LWMPoint 0, 41
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 249
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 193
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 13
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 179
		LWMPoint 133, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 14
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 133, 0
		LWMPoint 0, 81
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 23
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 23, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 249
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 24
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 51
		LWMPoint 255, 0
		LWMPoint 23, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 23
		LWMPoint 0, 179
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 15
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 106
		LWMPoint 190, 106
		LWMPoint 190, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 16
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 190, 0
		LWMPoint 190, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 17
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 190, 0
		LWMPoint 190, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 18
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 190, 0
		LWMPoint 190, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 19
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 14
		LWMPoint 255, 0
		LWMPoint 190, 0
		LWMPoint 190, 14
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 108
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 51
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 12
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 121
		LWMPoint 37, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 13
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 37, 0
		LWMPoint 0, 23
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 15
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 106
		LWMPoint 0, 106
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 19
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 14
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 14
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 164
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 108
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 11
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 219
		LWMPoint 196, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 12
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 196, 0
		LWMPoint 0, 121
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 15
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 106
		LWMPoint 0, 106
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 19
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 14
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 14
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 221
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 164
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 11
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 62
		LWMPoint 0, 219
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 15
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 106
		LWMPoint 0, 106
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 19
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 255, 14
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 14
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 24
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 151, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 221
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 25
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 23
		LWMPoint 255, 0
		LWMPoint 151, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 10
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 160
		LWMPoint 101, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 11
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 101, 0
		LWMPoint 0, 62
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 15
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 106
		LWMPoint 0, 106
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 16
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 17
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 18
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 40, 255
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 19
	LWMPoly2 4, 0, 0, -9999, 0
		LWMPoint 40, 14
		LWMPoint 40, 0
		LWMPoint 0, 0
		LWMPoint 0, 14
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 25
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 79
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 23
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 10
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 3
		LWMPoint 0, 160
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 25
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 133, 109
		LWMPoint 255, 73
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 79
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 9
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 101
		LWMPoint 5, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 10
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 5, 0
		LWMPoint 0, 3
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 24
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 248, 255
		LWMPoint 255, 253
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 25
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 248, 0
		LWMPoint 0, 0
		LWMPoint 0, 73
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 9
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 56
		LWMPoint 146, 11
		LWMPoint 0, 101
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 177
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 253
LWMDataEnd_0 label word
LWMDataStart_1 label word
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
LWMDataEnd_1 label word
LWMDataEnd label word
;--------------------------------------------------------

LWMIndexStart label word
	LWMIndexHeader 2, LWMIndexData

LWMIndexData label word
	Cell_id_682_154  EQU LWMCellID 0, 0, 1, 682, 154
	LWMIndexEntry Cell_id_682_154, LWMStart, LWMDataStart_0, LWMDataEnd_0

	Cell_id_683_154  EQU LWMCellID 0, 0, 1, 683, 154
	LWMIndexEntry Cell_id_683_154, LWMStart, LWMDataStart_1, LWMDataEnd_1

LWMEnd label word
;EOF
