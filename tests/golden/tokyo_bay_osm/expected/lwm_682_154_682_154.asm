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
	LWMDataAreaFill8x8 0, 0, 0, 1, 1, 0, 3
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill8x8 0, 0, 0, 1, 2, 0, 3
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 2, 0, 5
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 3, 0, 5
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 4, 0, 4
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 4, 0, 5
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 5, 0, 5
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill4x4 0, 0, 0, 1, 6, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 0, 0, 12
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 1, 0, 3
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 2, 0, 9
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 2, 0, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 2, 0, 12
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 2, 0, 13
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 2, 0, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 3, 0, 4
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 3, 0, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 3, 0, 9
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 3, 0, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 3, 0, 11
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 3, 0, 12
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 3, 0, 15
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 4, 0, 5
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 4, 0, 9
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 5, 0, 1
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 5, 0, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 5, 0, 7
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 5, 0, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 5, 0, 9
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 6, 0, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 6, 0, 5
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 6, 0, 7
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 6, 0, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 10, 0, 9
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 12, 0, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 12, 0, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 12, 0, 11
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 12, 0, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 13, 0, 11
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill2x2 0, 0, 0, 1, 14, 0, 13
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 0, 27
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 0, 28
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 1, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 1, 7
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 1, 27
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 1, 28
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 1, 29
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 1, 31
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 2, 13
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 2, 26
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 2, 29
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 13
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 20
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 21
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 24
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 25
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 26
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 28
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 29
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 30
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 3, 31
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 30
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 4, 31
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 5, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 5, 7
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 5, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 5, 9
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 5, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 5, 15
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 5, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 5, 22
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 5, 23
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 5, 31
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 6, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 6, 13
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 6, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 6, 26
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 6, 29
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 7, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 7, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 7, 11
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 7, 12
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 7, 13
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 7, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 7, 26
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 7, 27
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 7, 28
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 7, 29
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 8, 1
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 8, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 8, 3
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 8, 5
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 8, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 8, 9
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 8, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 8, 15
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 8, 17
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 9, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 9, 7
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 9, 12
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 9, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 9, 17
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 10, 11
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 11, 1
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 11, 5
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 11, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 11, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 11, 9
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 11, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 11, 11
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 12, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 12, 3
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 12, 9
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 12, 12
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 12, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 13, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 13, 1
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 13, 2
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 13, 3
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 13, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 13, 7
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 13, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 13, 9
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 13, 12
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 13, 13
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 13, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 14, 5
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 14, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 14, 7
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 14, 9
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 14, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 14, 12
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 14, 13
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 15, 13
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 15, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 15, 15
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 15, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 15, 17
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 15, 18
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 15, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 16, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 16, 15
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 18, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 18, 15
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 19, 15
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 20, 14
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 20, 15
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 20, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 20, 17
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 21, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 21, 17
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 22, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 22, 18
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 22, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 23, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 23, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 24, 18
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 24, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 24, 30
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 24, 31
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 25, 19
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 25, 30
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 26, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 26, 17
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 26, 21
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 26, 28
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 27, 15
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 27, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 27, 28
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 27, 29
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 27, 30
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 1
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 9
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 15
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 16
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 23
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 24
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 25
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 28
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 29
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 28, 30
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 29, 10
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 29, 11
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 29, 12
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 29, 13
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 29, 23
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 29, 24
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 29, 28
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 30, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 30, 6
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 30, 7
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 30, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 30, 23
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 30, 26
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 31, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill1x1 0, 0, 1, 31, 8
	LWMDataAreaHeight -9999, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 5
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 6
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 7
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 8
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
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 26
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 29
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 30
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 31
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 5
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 8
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
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 14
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
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 26
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 30
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 5
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 8
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 9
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
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 20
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
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 25
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 27
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 28
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 30
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 31
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 5
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 9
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
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 27
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 5
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 6
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 7
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 9
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 10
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
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 6
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 10
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 11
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
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 17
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
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 6
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 7
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 11
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 12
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
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 27
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 28
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 2
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 3
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 4
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 5
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 6
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 7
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
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 4
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 6
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 7
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 2
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 3
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 4
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 5
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 8
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 9
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 14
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
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 4
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 5
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 6
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 7
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 8
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 9
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 10
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 4
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 7
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 2
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 6
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 7
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 8
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 2
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 3
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 4
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 8
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 11
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 4
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 5
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 6
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 7
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 8
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 9
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 10
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 11
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 18, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 19, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 19, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 20, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 20, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 20, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 2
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
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 2
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 2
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
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 31
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 2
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
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 19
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
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 29
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 30
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 31
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 2
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 7
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 8
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 9
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 10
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
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 31
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 2
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 7
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 10
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 11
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
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 13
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
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 31
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 2
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 5
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 6
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 7
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 8
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 9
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
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 25
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 29
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 30
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 31
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 5
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 9
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 10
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
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 14
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 25
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 27
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 28
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 29
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 1
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 5
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 6
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 7
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 9
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 22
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
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 25
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 26
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 27
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 0
		LWMPoint 255, 0
		LWMPoint 255, 255
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 24
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 245, 255
		LWMPoint 220, 228
		LWMPoint 255, 228
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 25
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 9
		LWMPoint 245, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 27
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 158, 255
		LWMPoint 255, 159
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 0, 28
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 184
		LWMPoint 119, 38
		LWMPoint 158, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 6
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 195, 255
		LWMPoint 255, 190
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 7
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 6
		LWMPoint 189, 6
		LWMPoint 195, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 24
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 0, 228
		LWMPoint 0, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 228
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 25
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 9
		LWMPoint 0, 9
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 27
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 0, 159
		LWMPoint 33, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 159
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 28
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 33, 0
		LWMPoint 46, 38
		LWMPoint 0, 38
		LWMPoint 0, 184
		LWMPoint 0, 184
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 29
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 198
		LWMPoint 204, 198
		LWMPoint 255, 142
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 1, 31
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 0, 255
		LWMPoint 0, 170
		LWMPoint 104, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 6
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 127, 52
		LWMPoint 127, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 190
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 7
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 127, 6
		LWMPoint 0, 6
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 2, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 68, 132
		LWMPoint 127, 69
		LWMPoint 127, 132
	LWMDataAreaDrawPolygons 2, 3, 1, 2, 26
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 127, 133
		LWMPoint 195, 133
		LWMPoint 127, 206
	LWMDataAreaDrawPolygons 1, 3, 1, 2, 29
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 142
		LWMPoint 127, 4
		LWMPoint 127, 198
		LWMPoint 0, 198
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 6
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 57, 255
		LWMPoint 254, 42
		LWMPoint 254, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 7
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 254, 0
		LWMPoint 254, 6
		LWMPoint 51, 6
		LWMPoint 57, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 3, 8
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 105, 165
		LWMPoint 254, 3
		LWMPoint 254, 165
	LWMDataAreaDrawPolygons 2, 3, 1, 3, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 160, 132
		LWMPoint 254, 132
		LWMPoint 254, 234
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 16
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 195
		LWMPoint 192, 195
		LWMPoint 254, 43
		LWMPoint 255, 43
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 19
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 254, 255
		LWMPoint 254, 159
		LWMPoint 255, 159
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 20
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 4
		LWMPoint 254, 4
		LWMPoint 254, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 21
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 234, 255
		LWMPoint 192, 164
		LWMPoint 254, 13
		LWMPoint 255, 12
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 22
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 42
		LWMPoint 254, 42
		LWMPoint 234, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 24
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 202, 255
		LWMPoint 181, 228
		LWMPoint 254, 88
		LWMPoint 255, 88
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 25
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 193, 255
		LWMPoint 199, 208
		LWMPoint 255, 203
		LWMPoint 255, 66
		LWMPoint 254, 66
		LWMPoint 202, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 26
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 235
		LWMPoint 254, 236
		LWMPoint 254, 146
		LWMPoint 184, 80
		LWMPoint 193, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 28
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 215, 255
		LWMPoint 51, 38
		LWMPoint 255, 38
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 29
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 254, 255
		LWMPoint 254, 149
		LWMPoint 255, 149
		LWMPoint 255, 51
		LWMPoint 254, 51
		LWMPoint 215, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 30
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 254, 255
		LWMPoint 254, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 3, 31
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 254, 255
		LWMPoint 254, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 8
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 224
		LWMPoint 200, 165
		LWMPoint 255, 106
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 4, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 195
		LWMPoint 0, 195
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 177
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 43
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 18
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 100
		LWMPoint 254, 100
		LWMPoint 255, 100
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 19
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 88, 255
		LWMPoint 251, 255
		LWMPoint 255, 132
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 159
	LWMDataAreaDrawPolygons 2, 3, 1, 4, 20
	LWMPoly2 13, 0, 1, -9999, 0
		LWMPoint 14, 255
		LWMPoint 152, 127
		LWMPoint 113, 121
		LWMPoint 151, 17
		LWMPoint 229, 56
		LWMPoint 246, 41
		LWMPoint 244, 64
		LWMPoint 249, 66
		LWMPoint 251, 0
		LWMPoint 88, 0
		LWMPoint 93, 4
		LWMPoint 0, 4
		LWMPoint 0, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 230, 255
		LWMPoint 230, 248
		LWMPoint 230, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 4, 21
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 14, 0
		LWMPoint 0, 0
		LWMPoint 0, 12
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 235, 199
		LWMPoint 230, 0
		LWMPoint 230, 0
		LWMPoint 218, 164
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 115
		LWMPoint 0, 42
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 24
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 137, 228
		LWMPoint 98, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 88
	LWMDataAreaDrawPolygons 3, 3, 1, 4, 25
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 178
		LWMPoint 255, 0
		LWMPoint 98, 0
		LWMPoint 0, 66
		LWMPoint 0, 203
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 17, 255
		LWMPoint 126, 255
		LWMPoint 108, 212
		LWMPoint 11, 240
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 203, 255
		LWMPoint 255, 255
		LWMPoint 255, 235
		LWMPoint 201, 238
	LWMDataAreaDrawPolygons 4, 3, 1, 4, 26
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 114, 255
		LWMPoint 43, 188
		LWMPoint 0, 235
		LWMPoint 0, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 254, 255
		LWMPoint 217, 217
		LWMPoint 171, 255
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 65, 133
		LWMPoint 94, 133
		LWMPoint 83, 145
		LWMPoint 174, 118
		LWMPoint 126, 0
		LWMPoint 17, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 215, 122
		LWMPoint 255, 149
		LWMPoint 255, 0
		LWMPoint 203, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 27
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 254, 0
		LWMPoint 171, 0
		LWMPoint 140, 24
		LWMPoint 114, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 4, 28
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 89
		LWMPoint 60, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 38
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 38
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 29
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 101, 198
		LWMPoint 108, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 60, 0
		LWMPoint 0, 51
		LWMPoint 0, 149
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 30
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 140, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 108, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 31
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 171, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 140, 0
	LWMDataAreaDrawPolygons 2, 3, 1, 5, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 127, 48
		LWMPoint 210, 137
		LWMPoint 127, 137
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 7
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 96, 255
		LWMPoint 127, 221
		LWMPoint 127, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 3, 3, 1, 5, 8
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 27, 255
		LWMPoint 0, 224
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 127, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 96, 0
		LWMPoint 0, 0
		LWMPoint 0, 106
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 9
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 127, 108
		LWMPoint 27, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 14
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 74, 255
		LWMPoint 127, 183
		LWMPoint 127, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 15
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 127, 114
		LWMPoint 48, 36
		LWMPoint 74, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 16
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 177
		LWMPoint 35, 195
		LWMPoint 0, 195
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 5, 18
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 127, 32
		LWMPoint 127, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 100
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 3, 255
		LWMPoint 4, 226
		LWMPoint 68, 236
		LWMPoint 0, 100
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 5, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 207
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 127, 1
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 3, 0
		LWMPoint 0, 0
		LWMPoint 0, 132
	LWMDataAreaDrawPolygons 2, 3, 1, 5, 20
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 208
		LWMPoint 198, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 166
		LWMPoint 255, 87
		LWMPoint 185, 123
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 21
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 120, 153
		LWMPoint 172, 230
		LWMPoint 221, 195
		LWMPoint 217, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 198, 0
		LWMPoint 119, 65
	LWMDataAreaDrawPolygons 2, 3, 1, 5, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 85, 255
		LWMPoint 17, 120
		LWMPoint 0, 115
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 102
		LWMPoint 255, 0
		LWMPoint 217, 0
		LWMPoint 214, 54
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 215, 255
		LWMPoint 85, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 5, 24
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 183, 255
		LWMPoint 255, 158
		LWMPoint 255, 77
		LWMPoint 215, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 229
		LWMPoint 219, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 5, 25
	LWMPoly2 10, 0, 1, -9999, 0
		LWMPoint 30, 175
		LWMPoint 117, 75
		LWMPoint 103, 175
		LWMPoint 255, 153
		LWMPoint 255, 0
		LWMPoint 219, 0
		LWMPoint 140, 57
		LWMPoint 183, 0
		LWMPoint 0, 0
		LWMPoint 0, 178
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 172, 255
		LWMPoint 185, 223
		LWMPoint 0, 235
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 5, 26
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 103
		LWMPoint 178, 110
		LWMPoint 86, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 84, 205
		LWMPoint 172, 0
		LWMPoint 0, 0
		LWMPoint 0, 149
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 27
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 86, 0
		LWMPoint 52, 52
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 28
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 38
		LWMPoint 60, 38
		LWMPoint 0, 89
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 29
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 198
		LWMPoint 127, 198
		LWMPoint 127, 24
		LWMPoint 255, 65
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 31
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 91, 255
		LWMPoint 73, 166
		LWMPoint 222, 73
		LWMPoint 255, 170
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 8
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 124, 255
		LWMPoint 41, 165
		LWMPoint 255, 165
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 9
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 141
		LWMPoint 124, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 10
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 120
		LWMPoint 208, 69
		LWMPoint 255, 69
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 13
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 244, 255
		LWMPoint 145, 132
		LWMPoint 186, 132
		LWMPoint 255, 61
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 14
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 13
		LWMPoint 244, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 16
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 150, 255
		LWMPoint 150, 195
		LWMPoint 255, 54
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 149, 255
		LWMPoint 150, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 18
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 100, 255
		LWMPoint 149, 100
		LWMPoint 149, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 19
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 29, 255
		LWMPoint 147, 255
		LWMPoint 84, 52
		LWMPoint 100, 0
		LWMPoint 0, 0
		LWMPoint 0, 207
	LWMDataAreaDrawPolygons 2, 3, 1, 6, 20
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 186, 255
		LWMPoint 251, 255
		LWMPoint 255, 252
		LWMPoint 255, 94
		LWMPoint 149, 4
		LWMPoint 147, 0
		LWMPoint 29, 0
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 132, 255
		LWMPoint 20, 77
		LWMPoint 0, 87
		LWMPoint 0, 166
		LWMPoint 28, 184
		LWMPoint 0, 208
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 3, 3, 1, 6, 21
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 207, 33
		LWMPoint 251, 0
		LWMPoint 186, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 217
		LWMPoint 255, 30
		LWMPoint 252, 24
		LWMPoint 172, 82
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 185, 255
		LWMPoint 97, 110
		LWMPoint 166, 53
		LWMPoint 132, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 22
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 127, 255
		LWMPoint 255, 255
		LWMPoint 255, 113
		LWMPoint 185, 0
		LWMPoint 0, 0
		LWMPoint 0, 102
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 23
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 132, 6
		LWMPoint 197, 112
		LWMPoint 255, 12
		LWMPoint 255, 0
		LWMPoint 127, 0
	LWMDataAreaDrawPolygons 2, 3, 1, 6, 24
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 24, 125
		LWMPoint 0, 77
		LWMPoint 0, 158
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 118, 255
		LWMPoint 150, 224
		LWMPoint 42, 198
		LWMPoint 0, 229
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 25
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 209, 122
		LWMPoint 205, 101
		LWMPoint 112, 6
		LWMPoint 118, 0
		LWMPoint 0, 0
		LWMPoint 0, 153
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 26
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 201
		LWMPoint 191, 87
		LWMPoint 0, 103
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 6, 29
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 147
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 65
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 73, 255
		LWMPoint 21, 198
		LWMPoint 0, 198
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 30
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 197
		LWMPoint 73, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 31
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 14, 214
		LWMPoint 83, 128
		LWMPoint 255, 249
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 170
	LWMDataAreaDrawPolygons 2, 3, 1, 7, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 0, 87
		LWMPoint 46, 137
		LWMPoint 0, 137
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 8
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 0, 165
		LWMPoint 0, 255
		LWMPoint 255, 255
		LWMPoint 255, 249
		LWMPoint 95, 165
		LWMPoint 255, 165
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 165
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 9
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 141
		LWMPoint 0, 141
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 10
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 69
		LWMPoint 0, 69
		LWMPoint 0, 120
		LWMPoint 0, 120
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 11
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 228
		LWMPoint 252, 228
		LWMPoint 255, 225
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 12
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 0, 255
		LWMPoint 0, 186
		LWMPoint 46, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 7, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 61
		LWMPoint 0, 0
		LWMPoint 0, 0
		LWMPoint 0, 61
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 46, 0
		LWMPoint 134, 132
		LWMPoint 13, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 14
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 13, 0
		LWMPoint 0, 13
		LWMPoint 0, 13
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 16
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 0, 54
		LWMPoint 184, 195
		LWMPoint 0, 195
		LWMPoint 0, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 54
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 17
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 68, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 105
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 18
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 114, 100
		LWMPoint 84, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 68, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 84, 0
		LWMPoint 36, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 20
	LWMPoly2 12, 0, 1, -9999, 0
		LWMPoint 34, 226
		LWMPoint 51, 255
		LWMPoint 208, 255
		LWMPoint 197, 76
		LWMPoint 255, 69
		LWMPoint 255, 0
		LWMPoint 36, 0
		LWMPoint 36, 4
		LWMPoint 0, 4
		LWMPoint 0, 94
		LWMPoint 0, 94
		LWMPoint 0, 252
	LWMDataAreaDrawPolygons 2, 3, 1, 7, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 148, 159
		LWMPoint 211, 57
		LWMPoint 208, 0
		LWMPoint 51, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 22, 255
		LWMPoint 105, 255
		LWMPoint 0, 30
		LWMPoint 0, 217
	LWMDataAreaDrawPolygons 3, 3, 1, 7, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 76, 87
		LWMPoint 116, 24
		LWMPoint 105, 0
		LWMPoint 22, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 7, 255
		LWMPoint 45, 188
		LWMPoint 0, 113
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 177
		LWMPoint 147, 252
		LWMPoint 146, 255
	LWMDataAreaDrawPolygons 3, 3, 1, 7, 23
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 7, 0
		LWMPoint 0, 0
		LWMPoint 0, 12
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 83, 255
		LWMPoint 255, 131
		LWMPoint 255, 0
		LWMPoint 146, 0
		LWMPoint 46, 173
		LWMPoint 33, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 198
		LWMPoint 239, 191
		LWMPoint 150, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 7, 24
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 83, 0
		LWMPoint 33, 0
		LWMPoint 26, 41
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 80, 86
		LWMPoint 255, 225
		LWMPoint 255, 0
		LWMPoint 150, 0
		LWMPoint 57, 67
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 26
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 29, 255
		LWMPoint 0, 201
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 27
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 170, 255
		LWMPoint 29, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 28
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 152
		LWMPoint 170, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 29
	LWMPoly2 15, 0, 1, -9999, 0
		LWMPoint 0, 147
		LWMPoint 48, 198
		LWMPoint 80, 255
		LWMPoint 88, 255
		LWMPoint 84, 200
		LWMPoint 186, 136
		LWMPoint 248, 249
		LWMPoint 246, 255
		LWMPoint 255, 255
		LWMPoint 255, 157
		LWMPoint 228, 109
		LWMPoint 255, 91
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 147
	LWMDataAreaDrawPolygons 3, 3, 1, 7, 30
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 215, 205
		LWMPoint 255, 158
		LWMPoint 255, 0
		LWMPoint 246, 0
		LWMPoint 169, 159
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 89, 16
		LWMPoint 88, 0
		LWMPoint 80, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 255
		LWMPoint 0, 197
		LWMPoint 0, 197
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 7, 31
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 7, 255
		LWMPoint 13, 255
		LWMPoint 105, 188
		LWMPoint 26, 125
		LWMPoint 45, 103
		LWMPoint 0, 103
		LWMPoint 0, 0
		LWMPoint 0, 0
		LWMPoint 0, 249
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 113, 255
		LWMPoint 116, 196
		LWMPoint 112, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 1
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 107, 255
		LWMPoint 127, 233
		LWMPoint 127, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 2
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 127, 41
		LWMPoint 68, 41
		LWMPoint 107, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 8, 3
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 97, 199
		LWMPoint 127, 159
		LWMPoint 187, 199
	LWMDataAreaDrawPolygons 2, 3, 1, 8, 5
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 127, 52
		LWMPoint 173, 103
		LWMPoint 127, 103
	LWMDataAreaDrawPolygons 2, 3, 1, 8, 8
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 127, 165
		LWMPoint 127, 125
		LWMPoint 251, 165
		LWMPoint 178, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 165
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 10, 255
		LWMPoint 0, 249
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 9
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 178, 0
		LWMPoint 127, 61
		LWMPoint 10, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 10
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 213
		LWMPoint 219, 121
		LWMPoint 255, 142
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 11
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 225
		LWMPoint 127, 87
		LWMPoint 127, 228
		LWMPoint 0, 228
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 14
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 127, 255
		LWMPoint 127, 220
		LWMPoint 161, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 15
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 161, 0
		LWMPoint 196, 36
		LWMPoint 127, 126
		LWMPoint 127, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 17
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 127, 255
		LWMPoint 127, 239
		LWMPoint 141, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 8, 18
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 190
		LWMPoint 127, 175
		LWMPoint 127, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 234, 100
		LWMPoint 255, 100
		LWMPoint 255, 0
		LWMPoint 141, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 19
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 33, 255
		LWMPoint 32, 238
		LWMPoint 255, 199
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 40, 64
		LWMPoint 33, 0
		LWMPoint 0, 0
		LWMPoint 0, 69
	LWMDataAreaDrawPolygons 2, 3, 1, 8, 22
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 180, 255
		LWMPoint 249, 205
		LWMPoint 102, 104
		LWMPoint 0, 177
		LWMPoint 0, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 252
		LWMPoint 251, 255
	LWMDataAreaDrawPolygons 3, 3, 1, 8, 23
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 180, 0
		LWMPoint 0, 0
		LWMPoint 0, 131
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 68
		LWMPoint 255, 0
		LWMPoint 251, 0
		LWMPoint 155, 68
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 238
		LWMPoint 121, 93
		LWMPoint 15, 169
		LWMPoint 47, 221
		LWMPoint 0, 198
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 24
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 14, 237
		LWMPoint 153, 141
		LWMPoint 190, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 225
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 25
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 220, 89
		LWMPoint 255, 64
		LWMPoint 255, 0
		LWMPoint 190, 0
	LWMDataAreaDrawPolygons 2, 3, 1, 8, 28
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 56, 255
		LWMPoint 0, 152
		LWMPoint 0, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 224
		LWMPoint 230, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 8, 29
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 77, 38
		LWMPoint 56, 0
		LWMPoint 0, 0
		LWMPoint 0, 91
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 137, 255
		LWMPoint 255, 118
		LWMPoint 255, 0
		LWMPoint 230, 0
		LWMPoint 41, 231
		LWMPoint 0, 157
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 30
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 137, 0
		LWMPoint 0, 0
		LWMPoint 0, 158
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 6
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 178, 255
		LWMPoint 254, 172
		LWMPoint 254, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 7
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 254, 0
		LWMPoint 254, 6
		LWMPoint 172, 6
		LWMPoint 178, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 9, 10
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 15, 255
		LWMPoint 0, 213
		LWMPoint 0, 255
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 193, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 142
	LWMDataAreaDrawPolygons 2, 3, 1, 9, 11
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 166, 255
		LWMPoint 103, 228
		LWMPoint 15, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 254, 36
		LWMPoint 255, 36
		LWMPoint 255, 0
		LWMPoint 193, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 12
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 165
		LWMPoint 254, 165
		LWMPoint 207, 17
		LWMPoint 166, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 16
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 199, 255
		LWMPoint 188, 195
		LWMPoint 254, 124
		LWMPoint 254, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 9, 17
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 244, 255
		LWMPoint 199, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 254, 0
		LWMPoint 254, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 9, 18
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 220
		LWMPoint 254, 220
		LWMPoint 0, 190
		LWMPoint 0, 255
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 100
		LWMPoint 255, 0
		LWMPoint 254, 0
		LWMPoint 254, 59
		LWMPoint 244, 0
		LWMPoint 0, 0
		LWMPoint 0, 100
	LWMDataAreaDrawPolygons 3, 3, 1, 9, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 153
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 199
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 95, 255
		LWMPoint 118, 180
		LWMPoint 61, 192
		LWMPoint 51, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 236, 255
		LWMPoint 237, 238
		LWMPoint 107, 255
	LWMDataAreaDrawPolygons 3, 3, 1, 9, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 156
		LWMPoint 255, 34
		LWMPoint 249, 116
		LWMPoint 38, 188
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 118, 255
		LWMPoint 255, 255
		LWMPoint 255, 189
		LWMPoint 113, 207
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 234, 33
		LWMPoint 236, 0
		LWMPoint 107, 0
		LWMPoint 94, 1
		LWMPoint 95, 0
		LWMPoint 51, 0
		LWMPoint 31, 129
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 21
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 140, 205
		LWMPoint 215, 172
		LWMPoint 242, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 118, 0
	LWMDataAreaDrawPolygons 2, 3, 1, 9, 22
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 24, 255
		LWMPoint 17, 239
		LWMPoint 0, 252
		LWMPoint 0, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 38
		LWMPoint 255, 0
		LWMPoint 242, 0
	LWMDataAreaDrawPolygons 2, 3, 1, 9, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 58, 68
		LWMPoint 24, 0
		LWMPoint 0, 0
		LWMPoint 0, 68
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 15, 255
		LWMPoint 0, 238
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 24
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 88, 255
		LWMPoint 185, 184
		LWMPoint 15, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 25
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 88, 0
		LWMPoint 0, 0
		LWMPoint 0, 64
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 28
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 102, 255
		LWMPoint 118, 236
		LWMPoint 7, 216
		LWMPoint 0, 224
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 9, 29
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 102, 0
		LWMPoint 0, 0
		LWMPoint 0, 118
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 2
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 41
		LWMPoint 238, 41
		LWMPoint 255, 23
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 3
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 199
		LWMPoint 242, 199
		LWMPoint 255, 188
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 11
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 93, 115
		LWMPoint 200, 228
		LWMPoint 214, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 36
	LWMDataAreaDrawPolygons 2, 3, 1, 10, 12
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 193, 255
		LWMPoint 0, 165
		LWMPoint 0, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 83
		LWMPoint 255, 0
		LWMPoint 214, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 13
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 28
		LWMPoint 193, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 14
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 203, 255
		LWMPoint 255, 205
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 15
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 119, 255
		LWMPoint 165, 36
		LWMPoint 203, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 16
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 143, 255
		LWMPoint 88, 195
		LWMPoint 255, 195
		LWMPoint 255, 51
		LWMPoint 88, 144
		LWMPoint 119, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 17
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 121
		LWMPoint 143, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 10, 18
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 238, 255
		LWMPoint 0, 220
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 100
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 100
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 19
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 8, 152
		LWMPoint 2, 255
		LWMPoint 117, 255
		LWMPoint 126, 89
		LWMPoint 255, 99
		LWMPoint 255, 2
		LWMPoint 238, 0
		LWMPoint 0, 0
		LWMPoint 0, 153
	LWMDataAreaDrawPolygons 2, 3, 1, 10, 20
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 108, 140
		LWMPoint 117, 0
		LWMPoint 2, 0
		LWMPoint 0, 34
		LWMPoint 0, 156
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 101, 255
		LWMPoint 106, 175
		LWMPoint 0, 189
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 85, 255
		LWMPoint 101, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 10, 22
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 26, 120
		LWMPoint 80, 81
		LWMPoint 85, 0
		LWMPoint 0, 0
		LWMPoint 0, 38
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 1
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 22, 255
		LWMPoint 127, 142
		LWMPoint 127, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 11, 2
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 127, 41
		LWMPoint 0, 41
		LWMPoint 0, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 22, 0
		LWMPoint 0, 0
		LWMPoint 0, 23
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 3
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 188
		LWMPoint 127, 66
		LWMPoint 247, 199
		LWMPoint 0, 199
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 11, 5
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 120, 255
		LWMPoint 21, 103
		LWMPoint 127, 30
		LWMPoint 255, 69
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 103
		LWMPoint 127, 103
		LWMPoint 127, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 6
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 127, 10
		LWMPoint 120, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 8
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 116, 255
		LWMPoint 41, 165
		LWMPoint 127, 50
		LWMPoint 241, 165
		LWMPoint 142, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 9
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 142, 0
		LWMPoint 127, 12
		LWMPoint 116, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 11, 10
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 127, 255
		LWMPoint 127, 69
		LWMPoint 255, 69
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 118
		LWMPoint 128, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 11
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 128, 0
		LWMPoint 127, 1
		LWMPoint 127, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 12
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 84, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 83
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 13
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 84, 0
		LWMPoint 127, 87
		LWMPoint 0, 28
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 14
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 127, 81
		LWMPoint 255, 246
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 205
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 15
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 79
		LWMPoint 127, 235
		LWMPoint 93, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 16
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 127, 195
		LWMPoint 127, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 93, 0
		LWMPoint 0, 51
		LWMPoint 0, 195
	LWMDataAreaDrawPolygons 2, 3, 1, 11, 17
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 123, 255
		LWMPoint 0, 121
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 127, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 18
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 127, 100
		LWMPoint 127, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 127, 4
		LWMPoint 123, 0
		LWMPoint 0, 0
		LWMPoint 0, 100
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 19
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 17, 101
		LWMPoint 18, 189
		LWMPoint 141, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 127, 20
		LWMPoint 0, 2
		LWMPoint 0, 99
	LWMDataAreaDrawPolygons 1, 3, 1, 11, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 165, 12
		LWMPoint 255, 14
		LWMPoint 255, 0
		LWMPoint 141, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 0
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 238
		LWMPoint 184, 137
		LWMPoint 255, 66
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 3
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 187, 255
		LWMPoint 119, 199
		LWMPoint 255, 199
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 4
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 54
		LWMPoint 187, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 5
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 69
		LWMPoint 109, 103
		LWMPoint 0, 103
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 9
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 253, 255
		LWMPoint 255, 253
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 10
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 69
		LWMPoint 186, 69
		LWMPoint 253, 0
		LWMPoint 0, 0
		LWMPoint 0, 69
		LWMPoint 45, 69
		LWMPoint 0, 118
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 11
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 232, 255
		LWMPoint 208, 228
		LWMPoint 255, 228
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 12
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 23
		LWMPoint 232, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 14
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 6, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 246
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 15
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 6, 0
		LWMPoint 35, 36
		LWMPoint 0, 79
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 16
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 239, 255
		LWMPoint 229, 195
		LWMPoint 255, 195
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 17
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 90
		LWMPoint 239, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 19
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 106, 255
		LWMPoint 255, 94
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 12, 20
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 166
		LWMPoint 187, 94
		LWMPoint 170, 255
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 114, 17
		LWMPoint 101, 4
		LWMPoint 106, 0
		LWMPoint 0, 0
		LWMPoint 0, 14
	LWMDataAreaDrawPolygons 1, 3, 1, 12, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 102
		LWMPoint 255, 0
		LWMPoint 170, 0
		LWMPoint 162, 74
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 0
	LWMPoly2 10, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 66
		LWMPoint 0, 66
		LWMPoint 0, 137
		LWMPoint 95, 137
		LWMPoint 0, 238
		LWMPoint 0, 238
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 1
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 0, 255
		LWMPoint 0, 155
		LWMPoint 92, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 2
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 92, 0
		LWMPoint 130, 41
		LWMPoint 0, 182
		LWMPoint 0, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 3
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 90, 199
		LWMPoint 44, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 199
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 4
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 44, 0
		LWMPoint 0, 55
		LWMPoint 0, 54
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 5
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 103
		LWMPoint 146, 103
		LWMPoint 255, 62
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 6
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 184, 255
		LWMPoint 255, 220
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 7
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 0, 255
		LWMPoint 0, 245
		LWMPoint 8, 255
		LWMPoint 255, 255
		LWMPoint 255, 6
		LWMPoint 170, 6
		LWMPoint 184, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 8
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 8, 0
		LWMPoint 162, 165
		LWMPoint 0, 165
		LWMPoint 0, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 9
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 0, 253
		LWMPoint 0, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 253
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 10
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 87
		LWMPoint 235, 69
		LWMPoint 255, 46
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 69
		LWMPoint 0, 69
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 11
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 0, 228
		LWMPoint 0, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 228
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 12
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 23
		LWMPoint 0, 23
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 13
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 132
		LWMPoint 247, 132
		LWMPoint 255, 123
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 14
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 0, 255
		LWMPoint 0, 189
		LWMPoint 60, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 15
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 60, 0
		LWMPoint 94, 36
		LWMPoint 0, 36
		LWMPoint 0, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 16
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 0, 195
		LWMPoint 0, 44
		LWMPoint 147, 195
		LWMPoint 89, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 195
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 17
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 89, 0
		LWMPoint 0, 90
		LWMPoint 0, 90
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 19
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 0, 94
		LWMPoint 144, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 94
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 20
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 144, 0
		LWMPoint 149, 4
		LWMPoint 0, 166
		LWMPoint 0, 166
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 13, 21
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 181, 158
		LWMPoint 255, 81
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 102
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 5
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 62
		LWMPoint 127, 14
		LWMPoint 141, 103
		LWMPoint 0, 103
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 6
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 127, 156
		LWMPoint 159, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 220
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 7
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 159, 0
		LWMPoint 161, 6
		LWMPoint 0, 6
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 9
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 38, 255
		LWMPoint 127, 149
		LWMPoint 127, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 14, 10
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 127, 69
		LWMPoint 211, 69
		LWMPoint 127, 203
		LWMPoint 0, 87
		LWMPoint 0, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 38, 0
		LWMPoint 0, 0
		LWMPoint 0, 46
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 12
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 101, 255
		LWMPoint 127, 223
		LWMPoint 162, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 3, 3, 1, 14, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 132
		LWMPoint 0, 132
		LWMPoint 0, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 83
		LWMPoint 255, 0
		LWMPoint 162, 0
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 101, 0
		LWMPoint 0, 0
		LWMPoint 0, 123
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 20
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 127, 255
		LWMPoint 127, 203
		LWMPoint 175, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 14, 21
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 86
		LWMPoint 255, 0
		LWMPoint 175, 0
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 5, 75
		LWMPoint 77, 255
		LWMPoint 118, 255
		LWMPoint 237, 164
		LWMPoint 127, 164
		LWMPoint 127, 0
		LWMPoint 0, 0
		LWMPoint 0, 81
	LWMDataAreaDrawPolygons 1, 3, 1, 14, 22
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 87, 23
		LWMPoint 118, 0
		LWMPoint 77, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 13
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 83
		LWMPoint 54, 132
		LWMPoint 0, 132
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 14
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 132, 255
		LWMPoint 255, 93
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 15
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 215
		LWMPoint 105, 36
		LWMPoint 132, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 16
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 155, 255
		LWMPoint 90, 195
		LWMPoint 255, 195
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 17
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 90
		LWMPoint 155, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 18
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 205
		LWMPoint 189, 144
		LWMPoint 226, 100
		LWMPoint 207, 100
		LWMPoint 255, 50
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 19
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 138, 255
		LWMPoint 255, 128
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 20
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 199, 255
		LWMPoint 255, 212
		LWMPoint 255, 4
		LWMPoint 133, 4
		LWMPoint 138, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 15, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 35, 124
		LWMPoint 199, 0
		LWMPoint 0, 0
		LWMPoint 0, 86
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 14
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 0, 93
		LWMPoint 160, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 93
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 15
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 160, 0
		LWMPoint 196, 36
		LWMPoint 0, 215
		LWMPoint 0, 215
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 16, 16
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 42, 195
		LWMPoint 127, 110
		LWMPoint 255, 236
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 195
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 132, 195
		LWMPoint 79, 255
		LWMPoint 189, 255
		LWMPoint 197, 243
		LWMPoint 126, 160
		LWMPoint 67, 195
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 17
	LWMPoly2 10, 0, 1, -9999, 0
		LWMPoint 54, 255
		LWMPoint 147, 142
		LWMPoint 255, 116
		LWMPoint 255, 37
		LWMPoint 138, 73
		LWMPoint 189, 0
		LWMPoint 79, 0
		LWMPoint 0, 90
		LWMPoint 0, 90
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 16, 18
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 0, 49
		LWMPoint 0, 65
		LWMPoint 54, 0
		LWMPoint 0, 0
		LWMPoint 0, 50
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 53, 255
		LWMPoint 0, 205
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 16, 19
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 0, 128
		LWMPoint 0, 255
		LWMPoint 255, 255
		LWMPoint 255, 187
		LWMPoint 53, 0
		LWMPoint 0, 0
		LWMPoint 0, 128
	LWMDataAreaDrawPolygons 2, 3, 1, 16, 20
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 19
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 4
		LWMPoint 0, 4
		LWMPoint 0, 212
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 0, 4
		LWMPoint 161, 4
		LWMPoint 0, 180
	LWMDataAreaDrawPolygons 2, 3, 1, 17, 16
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 2, 238
		LWMPoint 178, 60
		LWMPoint 255, 208
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 236
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 153, 255
		LWMPoint 149, 246
		LWMPoint 122, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 17
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 193, 70
		LWMPoint 153, 0
		LWMPoint 122, 0
		LWMPoint 0, 37
		LWMPoint 0, 116
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 19
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 25, 255
		LWMPoint 51, 235
		LWMPoint 0, 187
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 17, 20
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 25, 0
		LWMPoint 0, 0
		LWMPoint 0, 19
	LWMDataAreaDrawPolygons 1, 3, 1, 18, 14
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 221, 255
		LWMPoint 254, 218
		LWMPoint 254, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 18, 15
	LWMPoly2 11, 0, 1, -9999, 0
		LWMPoint 227, 255
		LWMPoint 254, 225
		LWMPoint 254, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 254, 0
		LWMPoint 254, 36
		LWMPoint 187, 36
		LWMPoint 221, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 3, 3, 1, 18, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 33
		LWMPoint 255, 0
		LWMPoint 254, 0
		LWMPoint 254, 33
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 23, 255
		LWMPoint 50, 255
		LWMPoint 95, 195
		LWMPoint 46, 195
		LWMPoint 227, 0
		LWMPoint 0, 0
		LWMPoint 0, 208
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 73
		LWMPoint 254, 73
		LWMPoint 254, 195
		LWMPoint 158, 195
		LWMPoint 138, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 18, 17
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 34, 20
		LWMPoint 50, 0
		LWMPoint 23, 0
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 216, 25
		LWMPoint 255, 32
		LWMPoint 255, 0
		LWMPoint 138, 0
		LWMPoint 119, 60
	LWMDataAreaDrawPolygons 2, 3, 1, 19, 15
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 235
		LWMPoint 221, 255
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 145, 255
		LWMPoint 255, 68
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 3, 3, 1, 19, 16
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 31
		LWMPoint 255, 0
		LWMPoint 221, 0
		LWMPoint 198, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 141, 6
		LWMPoint 145, 0
		LWMPoint 0, 0
		LWMPoint 0, 33
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 226, 255
		LWMPoint 224, 240
		LWMPoint 94, 151
		LWMPoint 216, 178
		LWMPoint 205, 95
		LWMPoint 0, 73
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 19, 17
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 94, 51
		LWMPoint 83, 109
		LWMPoint 181, 129
		LWMPoint 85, 107
		LWMPoint 97, 43
		LWMPoint 237, 64
		LWMPoint 226, 0
		LWMPoint 0, 0
		LWMPoint 0, 32
	LWMDataAreaDrawPolygons 1, 3, 1, 20, 14
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 108, 255
		LWMPoint 127, 247
		LWMPoint 135, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 20, 15
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 135, 0
		LWMPoint 175, 36
		LWMPoint 127, 161
		LWMPoint 0, 235
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 18, 36
		LWMPoint 108, 0
		LWMPoint 0, 0
		LWMPoint 0, 68
	LWMDataAreaDrawPolygons 1, 3, 1, 20, 16
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 89, 59
		LWMPoint 57, 149
		LWMPoint 192, 201
		LWMPoint 199, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 31
	LWMDataAreaDrawPolygons 1, 3, 1, 20, 17
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 93, 203
		LWMPoint 255, 183
		LWMPoint 255, 0
		LWMPoint 199, 0
		LWMPoint 200, 7
		LWMPoint 71, 26
	LWMDataAreaDrawPolygons 1, 3, 1, 20, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 121, 168
		LWMPoint 255, 147
		LWMPoint 255, 38
		LWMPoint 104, 34
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 0
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 137
		LWMPoint 20, 137
		LWMPoint 148, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 17
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 127, 167
		LWMPoint 133, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 183
	LWMDataAreaDrawPolygons 1, 3, 1, 21, 18
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 108
		LWMPoint 255, 0
		LWMPoint 133, 0
		LWMPoint 136, 42
		LWMPoint 0, 38
		LWMPoint 0, 147
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 0
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 137
		LWMPoint 0, 137
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 18
	LWMPoly2 10, 0, 1, -9999, 0
		LWMPoint 50, 100
		LWMPoint 0, 100
		LWMPoint 0, 36
		LWMPoint 57, 99
		LWMPoint 67, 97
		LWMPoint 207, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 108
	LWMDataAreaDrawPolygons 1, 3, 1, 22, 19
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 53
		LWMPoint 255, 0
		LWMPoint 207, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 0
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 67
		LWMPoint 221, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 19
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 179, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 53
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 20
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 85
		LWMPoint 255, 0
		LWMPoint 179, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 23, 30
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 243
		LWMPoint 248, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 23, 31
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 214
		LWMPoint 148, 119
		LWMPoint 83, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 81
		LWMPoint 255, 0
		LWMPoint 248, 0
		LWMPoint 217, 55
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 156, 255
		LWMPoint 34, 137
		LWMPoint 0, 67
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 1
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 95
		LWMPoint 254, 95
		LWMPoint 156, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 24, 18
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 196, 100
		LWMPoint 254, 36
		LWMPoint 254, 100
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 19
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 158, 255
		LWMPoint 254, 170
		LWMPoint 255, 170
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 20
	LWMPoly2 14, 0, 1, -9999, 0
		LWMPoint 106, 205
		LWMPoint 77, 240
		LWMPoint 70, 255
		LWMPoint 89, 255
		LWMPoint 94, 221
		LWMPoint 145, 251
		LWMPoint 147, 255
		LWMPoint 255, 255
		LWMPoint 255, 96
		LWMPoint 254, 96
		LWMPoint 152, 4
		LWMPoint 158, 0
		LWMPoint 0, 0
		LWMPoint 0, 85
	LWMDataAreaDrawPolygons 3, 3, 1, 24, 21
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 208, 185
		LWMPoint 233, 187
		LWMPoint 252, 179
		LWMPoint 255, 176
		LWMPoint 255, 166
		LWMPoint 189, 172
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 152
		LWMPoint 255, 0
		LWMPoint 147, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 81, 54
		LWMPoint 89, 0
		LWMPoint 70, 0
		LWMPoint 68, 6
	LWMDataAreaDrawPolygons 2, 3, 1, 24, 29
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 244, 255
		LWMPoint 173, 190
		LWMPoint 137, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 140
		LWMPoint 255, 113
		LWMPoint 243, 129
	LWMDataAreaDrawPolygons 1, 3, 1, 24, 30
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 9
		LWMPoint 244, 0
		LWMPoint 137, 0
		LWMPoint 0, 243
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 24, 31
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 44, 255
		LWMPoint 0, 214
		LWMPoint 0, 255
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 121, 167
		LWMPoint 93, 215
		LWMPoint 66, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 81
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 0
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 106, 0
		LWMPoint 218, 137
		LWMPoint 98, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 1
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 98, 0
		LWMPoint 0, 95
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 19
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 63, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 170
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 20
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 63, 0
		LWMPoint 67, 4
		LWMPoint 0, 96
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 21
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 32, 146
		LWMPoint 122, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 152
		LWMPoint 9, 165
		LWMPoint 0, 166
		LWMPoint 0, 176
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 22
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 159
		LWMPoint 255, 0
		LWMPoint 122, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 27
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 229, 255
		LWMPoint 255, 255
		LWMPoint 255, 244
		LWMPoint 220, 216
	LWMDataAreaDrawPolygons 3, 3, 1, 25, 28
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 228, 255
		LWMPoint 138, 175
		LWMPoint 81, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 248
		LWMPoint 246, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 106
		LWMPoint 255, 0
		LWMPoint 229, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 29
	LWMPoly2 10, 0, 1, -9999, 0
		LWMPoint 122, 249
		LWMPoint 118, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 246, 0
		LWMPoint 236, 7
		LWMPoint 228, 0
		LWMPoint 81, 0
		LWMPoint 0, 113
		LWMPoint 0, 140
	LWMDataAreaDrawPolygons 1, 3, 1, 25, 30
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 118, 0
		LWMPoint 70, 73
		LWMPoint 0, 9
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 16
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 106, 255
		LWMPoint 52, 195
		LWMPoint 127, 195
		LWMPoint 127, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 17
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 127, 22
		LWMPoint 106, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 26, 21
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 127, 128
		LWMPoint 160, 164
		LWMPoint 127, 164
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 22
	LWMPoly2 10, 0, 1, -9999, 0
		LWMPoint 79, 255
		LWMPoint 123, 255
		LWMPoint 127, 250
		LWMPoint 127, 255
		LWMPoint 233, 255
		LWMPoint 167, 168
		LWMPoint 255, 88
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 159
	LWMDataAreaDrawPolygons 2, 3, 1, 26, 23
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 211
		LWMPoint 255, 28
		LWMPoint 233, 0
		LWMPoint 127, 0
		LWMPoint 127, 57
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 100, 25
		LWMPoint 123, 0
		LWMPoint 79, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 245, 255
		LWMPoint 255, 255
		LWMPoint 255, 173
		LWMPoint 230, 171
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 25
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 53
		LWMPoint 255, 0
		LWMPoint 245, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 27
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 12, 255
		LWMPoint 0, 244
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 26, 28
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 195
		LWMPoint 12, 0
		LWMPoint 0, 0
		LWMPoint 0, 106
		LWMPoint 28, 224
		LWMPoint 0, 248
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 15
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 91
		LWMPoint 209, 36
		LWMPoint 255, 36
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 16
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 246
		LWMPoint 207, 195
		LWMPoint 255, 195
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 22
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 0, 88
		LWMPoint 127, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 88
	LWMDataAreaDrawPolygons 3, 3, 1, 27, 23
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 106
		LWMPoint 127, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 179, 68
		LWMPoint 255, 11
		LWMPoint 255, 0
		LWMPoint 127, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 16, 231
		LWMPoint 63, 112
		LWMPoint 0, 28
		LWMPoint 0, 211
	LWMDataAreaDrawPolygons 2, 3, 1, 27, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 36
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 103, 26
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 187
		LWMPoint 0, 173
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 25
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 36, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 53
	LWMDataAreaDrawPolygons 2, 3, 1, 27, 26
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 142, 255
		LWMPoint 255, 255
		LWMPoint 255, 193
		LWMPoint 140, 213
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 54, 99
		LWMPoint 255, 88
		LWMPoint 255, 0
		LWMPoint 36, 0
	LWMDataAreaDrawPolygons 2, 3, 1, 27, 27
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 139, 241
		LWMPoint 131, 255
		LWMPoint 255, 255
		LWMPoint 255, 183
		LWMPoint 90, 249
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 143, 36
		LWMPoint 255, 102
		LWMPoint 255, 0
		LWMPoint 142, 0
	LWMDataAreaDrawPolygons 2, 3, 1, 27, 28
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 73, 255
		LWMPoint 0, 195
		LWMPoint 0, 255
	LWMPoly2 11, 0, 1, -9999, 0
		LWMPoint 152, 50
		LWMPoint 85, 131
		LWMPoint 121, 109
		LWMPoint 151, 76
		LWMPoint 197, 145
		LWMPoint 122, 207
		LWMPoint 210, 254
		LWMPoint 255, 202
		LWMPoint 255, 0
		LWMPoint 131, 0
		LWMPoint 70, 108
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 29
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 101, 255
		LWMPoint 37, 198
		LWMPoint 153, 64
		LWMPoint 73, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 27, 30
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 135
		LWMPoint 101, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 0
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 0, 255
		LWMPoint 0, 137
		LWMPoint 234, 137
		LWMPoint 125, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 1
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 125, 0
		LWMPoint 0, 135
		LWMPoint 0, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 8
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 0, 255
		LWMPoint 0, 112
		LWMPoint 91, 165
		LWMPoint 44, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 9
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 44, 0
		LWMPoint 0, 86
		LWMPoint 0, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 15
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 36
		LWMPoint 67, 36
		LWMPoint 0, 91
		LWMPoint 0, 91
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 16
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 195
		LWMPoint 0, 195
		LWMPoint 0, 246
		LWMPoint 0, 246
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 23
	LWMPoly2 11, 0, 1, -9999, 0
		LWMPoint 85, 255
		LWMPoint 144, 93
		LWMPoint 163, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 11
		LWMPoint 12, 2
		LWMPoint 48, 49
		LWMPoint 0, 106
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 4, 3, 1, 28, 24
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 231, 255
		LWMPoint 255, 255
		LWMPoint 255, 131
		LWMPoint 225, 142
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 173, 85
		LWMPoint 255, 36
		LWMPoint 255, 0
		LWMPoint 163, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 70, 40
		LWMPoint 85, 0
		LWMPoint 0, 0
		LWMPoint 0, 36
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 116, 255
		LWMPoint 92, 192
		LWMPoint 0, 187
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 28, 25
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 247, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 231, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 213, 255
		LWMPoint 116, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 3, 3, 1, 28, 26
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 165
		LWMPoint 214, 155
		LWMPoint 0, 193
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 252, 75
		LWMPoint 255, 76
		LWMPoint 255, 0
		LWMPoint 247, 0
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 245, 76
		LWMPoint 222, 24
		LWMPoint 213, 0
		LWMPoint 0, 0
		LWMPoint 0, 88
	LWMDataAreaDrawPolygons 2, 3, 1, 28, 27
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 163, 255
		LWMPoint 5, 180
		LWMPoint 0, 183
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 253
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 102
	LWMDataAreaDrawPolygons 2, 3, 1, 28, 28
	LWMPoly2 10, 0, 1, -9999, 0
		LWMPoint 0, 202
		LWMPoint 3, 255
		LWMPoint 255, 255
		LWMPoint 255, 216
		LWMPoint 198, 171
		LWMPoint 255, 44
		LWMPoint 255, 43
		LWMPoint 163, 0
		LWMPoint 0, 0
		LWMPoint 0, 202
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 255, 200
		LWMPoint 255, 121
		LWMPoint 225, 166
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 29
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 3, 0
		LWMPoint 5, 26
		LWMPoint 58, 54
		LWMPoint 10, 94
		LWMPoint 17, 198
		LWMPoint 0, 198
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 28, 30
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 135
		LWMPoint 0, 135
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 29, 10
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 25, 69
		LWMPoint 127, 69
		LWMPoint 127, 178
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 11
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 62, 255
		LWMPoint 37, 228
		LWMPoint 127, 228
		LWMPoint 127, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 12
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 127, 0
		LWMPoint 127, 69
		LWMPoint 62, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 29, 13
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 59, 132
		LWMPoint 127, 132
		LWMPoint 127, 205
	LWMDataAreaDrawPolygons 2, 3, 1, 29, 23
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 60, 255
		LWMPoint 93, 235
		LWMPoint 95, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 45, 68
		LWMPoint 127, 68
		LWMPoint 127, 158
	LWMDataAreaDrawPolygons 2, 3, 1, 29, 24
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 95, 0
		LWMPoint 100, 91
		LWMPoint 0, 131
		LWMPoint 0, 255
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 60, 0
		LWMPoint 0, 0
		LWMPoint 0, 36
	LWMDataAreaDrawPolygons 3, 3, 1, 29, 26
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 102
		LWMPoint 163, 118
		LWMPoint 179, 133
		LWMPoint 127, 196
		LWMPoint 0, 165
		LWMPoint 0, 255
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 127, 89
		LWMPoint 127, 84
		LWMPoint 132, 89
		LWMPoint 255, 101
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 76
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 80, 133
		LWMPoint 127, 133
		LWMPoint 127, 125
	LWMDataAreaDrawPolygons 1, 3, 1, 29, 27
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 2, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 253
	LWMDataAreaDrawPolygons 2, 3, 1, 29, 28
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 0, 43
		LWMPoint 0, 43
		LWMPoint 0, 44
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 2, 0
		LWMPoint 57, 32
		LWMPoint 0, 121
		LWMPoint 0, 200
		LWMPoint 45, 252
		LWMPoint 0, 216
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 30, 0
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 201
		LWMPoint 254, 201
		LWMPoint 135, 137
		LWMPoint 215, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 137
		LWMPoint 255, 0
		LWMPoint 254, 0
		LWMPoint 254, 137
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 6
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 195, 255
		LWMPoint 254, 190
		LWMPoint 254, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 7
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 254, 0
		LWMPoint 254, 6
		LWMPoint 188, 6
		LWMPoint 195, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 30, 8
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 215
		LWMPoint 254, 215
		LWMPoint 254, 165
		LWMPoint 255, 165
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 254, 165
		LWMPoint 142, 165
		LWMPoint 254, 45
	LWMDataAreaDrawPolygons 2, 3, 1, 30, 23
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMPoly2 3, 0, 0, -9999, 0
		LWMPoint 206, 68
		LWMPoint 254, 18
		LWMPoint 254, 68
	LWMDataAreaDrawPolygons 1, 3, 1, 30, 26
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 101
		LWMPoint 1, 101
		LWMPoint 0, 102
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 31, 0
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 210
		LWMPoint 0, 201
		LWMPoint 0, 255
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 255, 137
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 137
	LWMDataAreaDrawPolygons 1, 3, 1, 31, 8
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 165
		LWMPoint 46, 165
		LWMPoint 0, 215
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
