;-------------------------------------------------------------
; This file is created with Wavelace automatically.
; Do not modify me.
;-------------------------------------------------------------

include TDFMacros.inc
include TDFHeaders.inc

BGLHeader 36, 35, 141, 139, TerrainHeaderStart, VTPHeader

VTPHeader label word
	VTPFileHeader 256, VTPIndexStart, TextureStart, VTPEnd

;--------------------------------------------------------
VTPDataStart label word
VTPDataStart_0 label word
	VTPDataArea 1, 0, 0, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 1, 10, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 1, 0
		VTPTextureId 0, 0
		VTPPolyCount 2, 0
		VTPPolyMethod2 31, 1, 0
		VTPPolyMethod2Ex 46
			VTPWidePoint 11260, 1, 12240, 0
			VTPWidePointWidth 80
			VTPWidePoint 11260, 0, 11961, 0
			VTPWidePoint 11260, 0, 11682, 0
			VTPWidePoint 11260, 0, 11403, 0
			VTPWidePoint 11260, 0, 11124, 0
			VTPWidePoint 11260, 0, 10846, 0
			VTPWidePoint 11260, 0, 10567, 0
			VTPWidePoint 11260, 0, 10288, 0
			VTPWidePoint 11260, 0, 10009, 0
			VTPWidePoint 11260, 0, 9730, 0
			VTPWidePoint 11260, 0, 9452, 0
			VTPWidePoint 11260, 0, 9312, 0
			VTPWidePoint 11260, 0, 9173, 0
			VTPWidePoint 11260, 0, 8894, 0
			VTPWidePoint 11260, 0, 8615, 0
			VTPWidePoint 11260, 0, 8336, 0
			VTPWidePoint 11260, 0, 8058, 0
			VTPWidePoint 11260, 0, 7779, 0
			VTPWidePoint 11043, 0, 7779, 0
			VTPWidePoint 10825, 0, 7779, 0
			VTPWidePoint 10608, 0, 7779, 0
			VTPWidePoint 10390, 0, 7779, 0
			VTPWidePoint 10390, 0, 8069, 0
			VTPWidePoint 10390, 0, 8359, 0
			VTPWidePoint 10390, 0, 8649, 0
			VTPWidePoint 10390, 0, 8794, 0
			VTPWidePoint 10390, 0, 8939, 0
			VTPWidePoint 10390, 0, 9229, 0
			VTPWidePoint 10390, 0, 9520, 0
			VTPWidePoint 10390, 0, 9810, 0
			VTPWidePoint 10390, 0, 10100, 0
			VTPWidePoint 9955, 0, 10100, 0
			VTPWidePoint 9737, 0, 10100, 0
			VTPWidePoint 9520, 0, 10100, 0
			VTPWidePoint 9302, 0, 10100, 0
			VTPWidePoint 9084, 0, 10100, 0
			VTPWidePoint 8867, 0, 10100, 0
			VTPWidePoint 8649, 0, 10100, 0
			VTPWidePoint 8214, 0, 10100, 0
			VTPWidePoint 7996, 0, 10100, 0
			VTPWidePoint 7779, 0, 10100, 0
			VTPWidePoint 7561, 0, 10100, 0
			VTPWidePoint 7344, 0, 10100, 0
			VTPWidePoint 6908, 0, 10100, 0
			VTPWidePoint 6908, 0, 9810, 0
			VTPWidePoint 6908, 0, 9520, 0
			VTPWidePoint 6908, 0, 9229, 0
			VTPWidePoint 6908, 0, 8939, 0
			VTPWidePoint 6908, 0, 8794, 0
			VTPWidePoint 6908, 0, 8649, 0
			VTPWidePoint 6908, 0, 8359, 0
			VTPWidePoint 6908, 0, 8069, 0
			VTPWidePoint 6908, 0, 7779, 0
			VTPWidePoint 6691, 0, 7779, 0
			VTPWidePoint 6473, 0, 7779, 0
			VTPWidePoint 6256, 0, 7779, 0
			VTPWidePoint 6038, 0, 7779, 0
			VTPWidePoint 5820, 0, 7779, 0
			VTPWidePoint 5603, 0, 7779, 0
			VTPWidePoint 5168, 0, 7779, 0
			VTPWidePoint 5168, 0, 8058, 0
			VTPWidePoint 5168, 0, 8336, 0
			VTPWidePoint 5168, 0, 8615, 0
			VTPWidePoint 5168, 0, 8894, 0
			VTPWidePoint 5168, 0, 9173, 0
			VTPWidePoint 5168, 0, 9312, 0
			VTPWidePoint 5168, 0, 9452, 0
			VTPWidePoint 5168, 0, 9730, 0
			VTPWidePoint 5168, 0, 10009, 0
			VTPWidePoint 5168, 0, 10288, 0
			VTPWidePoint 5168, 0, 10567, 0
			VTPWidePoint 5168, 0, 10846, 0
			VTPWidePoint 5168, 0, 11124, 0
			VTPWidePoint 5168, 0, 11403, 0
			VTPWidePoint 5168, 0, 11682, 0
			VTPWidePoint 5168, 0, 11961, 0
			VTPWidePoint 5168, 0, 12240, 0
		VTPPolyMethod2 23, 1, 0
			VTPWidePoint 8127, 1, 7779, 0
			VTPWidePointWidth 80
			VTPWidePoint 8127, 0, 8069, 0
			VTPWidePoint 8127, 0, 8359, 0
			VTPWidePoint 8127, 0, 8649, 0
			VTPWidePoint 8127, 0, 8794, 0
			VTPWidePoint 8127, 0, 8939, 0
			VTPWidePoint 8388, 0, 8939, 0
			VTPWidePoint 8649, 0, 8939, 0
			VTPWidePoint 8910, 0, 8939, 0
			VTPWidePoint 9171, 0, 8939, 0
			VTPWidePoint 9171, 0, 8794, 0
			VTPWidePoint 9171, 0, 8649, 0
			VTPWidePoint 9171, 0, 8359, 0
			VTPWidePoint 9171, 0, 8069, 0
			VTPWidePoint 9171, 0, 7779, 0
			VTPWidePoint 8823, 0, 7779, 0
			VTPWidePoint 8823, 0, 8011, 0
			VTPWidePoint 8823, 0, 8243, 0
			VTPWidePoint 8475, 0, 8243, 0
			VTPWidePoint 8475, 0, 8011, 0
			VTPWidePoint 8475, 0, 7779, 0
			VTPWidePoint 8301, 0, 7779, 0
			VTPWidePoint 8127, 0, 7779, 0
VTPDataEnd_0 label word
VTPDataEnd label word
;--------------------------------------------------------

VTPIndexStart label word
	VTPIndexHeader 1, VTPIndexData, VTPDataStart

VTPIndexData label word
	Cell_id_682_154  EQU VTPCellID 0, 682, 154
	VTPIndexEntry Cell_id_682_154, VTPDataStart, VTPDataStart_0, VTPDataEnd_0

;--------------------------------------------------------

TextureStart label word
	VTPTextureListHeader 1, TextureIndexStart, TextureDataStart, TextureDataEnd
TextureIndexStart label word
	VTPTextureListEntry TextureDataStart, TextureDataStart_0, TextureDataEnd_0
TextureDataStart label word
TextureDataStart_0 label word
	VTPTextureName "1029"
	VTPTextureType 2, 0, 0, 4
TextureDataEnd_0 label word
TextureDataEnd label word
VTPEnd label word
;EOF
