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
	LWMDataAreaFill16x16 0, 0, 0, 1, 1, 0, 0
	LWMDataAreaHeight -9999, 0
	LWMDataAreaFill16x16 0, 0, 0, 1, 1, 0, 1
	LWMDataAreaHeight -9999, 0
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 23
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 155
		LWMPoint 101, 155
		LWMPoint 97, 165
		LWMPoint 89, 223
		LWMPoint 89, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 4, 24
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 110, 255
		LWMPoint 104, 239
		LWMPoint 90, 209
		LWMPoint 75, 180
		LWMPoint 72, 166
		LWMPoint 68, 165
		LWMPoint 68, 255
	LWMPoly2 12, 0, 1, -9999, 0
		LWMPoint 97, 25
		LWMPoint 104, 93
		LWMPoint 111, 161
		LWMPoint 118, 181
		LWMPoint 125, 200
		LWMPoint 132, 219
		LWMPoint 140, 239
		LWMPoint 144, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 89, 0
		LWMPoint 89, 16
	LWMDataAreaDrawPolygons 2, 3, 1, 4, 25
	LWMPoly2 16, 0, 1, -9999, 0
		LWMPoint 207, 255
		LWMPoint 205, 245
		LWMPoint 197, 216
		LWMPoint 190, 196
		LWMPoint 184, 177
		LWMPoint 177, 157
		LWMPoint 170, 138
		LWMPoint 162, 119
		LWMPoint 147, 90
		LWMPoint 133, 61
		LWMPoint 125, 42
		LWMPoint 118, 22
		LWMPoint 111, 3
		LWMPoint 110, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMPoly2 13, 0, 1, -9999, 0
		LWMPoint 147, 13
		LWMPoint 155, 42
		LWMPoint 162, 61
		LWMPoint 176, 90
		LWMPoint 191, 119
		LWMPoint 199, 138
		LWMPoint 206, 158
		LWMPoint 213, 177
		LWMPoint 219, 196
		LWMPoint 222, 211
		LWMPoint 255, 213
		LWMPoint 255, 0
		LWMPoint 144, 0
	LWMDataAreaDrawPolygons 2, 3, 1, 4, 26
	LWMPoly2 16, 0, 1, -9999, 0
		LWMPoint 200, 255
		LWMPoint 205, 250
		LWMPoint 220, 241
		LWMPoint 235, 232
		LWMPoint 253, 217
		LWMPoint 255, 211
		LWMPoint 255, 146
		LWMPoint 249, 126
		LWMPoint 242, 96
		LWMPoint 234, 77
		LWMPoint 227, 57
		LWMPoint 220, 38
		LWMPoint 213, 19
		LWMPoint 207, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 242, 38
		LWMPoint 249, 67
		LWMPoint 255, 90
		LWMPoint 255, 22
		LWMPoint 238, 24
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 27
	LWMPoly2 11, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 12
		LWMPoint 234, 24
		LWMPoint 205, 54
		LWMPoint 190, 64
		LWMPoint 179, 68
		LWMPoint 176, 44
		LWMPoint 187, 10
		LWMPoint 200, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 28
	LWMPoly2 17, 0, 1, -9999, 0
		LWMPoint 168, 255
		LWMPoint 162, 253
		LWMPoint 140, 244
		LWMPoint 122, 240
		LWMPoint 118, 215
		LWMPoint 125, 186
		LWMPoint 132, 166
		LWMPoint 135, 151
		LWMPoint 147, 147
		LWMPoint 161, 157
		LWMPoint 191, 166
		LWMPoint 220, 176
		LWMPoint 249, 186
		LWMPoint 255, 187
		LWMPoint 255, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 29
	LWMPoly2 10, 0, 1, -9999, 0
		LWMPoint 133, 255
		LWMPoint 132, 250
		LWMPoint 135, 225
		LWMPoint 212, 220
		LWMPoint 255, 211
		LWMPoint 255, 14
		LWMPoint 220, 9
		LWMPoint 168, 0
		LWMPoint 68, 0
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 30
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 118, 121
		LWMPoint 125, 102
		LWMPoint 132, 82
		LWMPoint 140, 63
		LWMPoint 148, 43
		LWMPoint 140, 24
		LWMPoint 133, 0
		LWMPoint 68, 0
		LWMPoint 68, 195
	LWMDataAreaDrawPolygons 1, 3, 1, 4, 31
	LWMPoly2 5, 0, 1, -9999, 0
		LWMPoint 74, 255
		LWMPoint 75, 252
		LWMPoint 68, 233
		LWMPoint 68, 233
		LWMPoint 68, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 23
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 251, 255
		LWMPoint 233, 222
		LWMPoint 211, 184
		LWMPoint 193, 155
		LWMPoint 0, 155
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 24
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 247, 255
		LWMPoint 255, 244
		LWMPoint 255, 6
		LWMPoint 251, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 5, 25
	LWMPoly2 11, 0, 1, -9999, 0
		LWMPoint 37, 216
		LWMPoint 121, 191
		LWMPoint 139, 158
		LWMPoint 143, 143
		LWMPoint 154, 138
		LWMPoint 165, 133
		LWMPoint 168, 119
		LWMPoint 225, 32
		LWMPoint 247, 0
		LWMPoint 0, 0
		LWMPoint 0, 213
	LWMPoly2 14, 0, 1, -9999, 0
		LWMPoint 167, 186
		LWMPoint 171, 191
		LWMPoint 204, 196
		LWMPoint 241, 206
		LWMPoint 255, 209
		LWMPoint 255, 29
		LWMPoint 248, 41
		LWMPoint 226, 80
		LWMPoint 211, 110
		LWMPoint 196, 138
		LWMPoint 193, 153
		LWMPoint 182, 158
		LWMPoint 171, 163
		LWMPoint 167, 177
	LWMDataAreaDrawPolygons 3, 3, 1, 5, 26
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 9, 183
		LWMPoint 2, 154
		LWMPoint 0, 146
		LWMPoint 0, 211
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 45, 255
		LWMPoint 30, 250
		LWMPoint 22, 255
	LWMPoly2 28, 0, 1, -9999, 0
		LWMPoint 1, 96
		LWMPoint 8, 115
		LWMPoint 16, 135
		LWMPoint 23, 164
		LWMPoint 26, 188
		LWMPoint 37, 192
		LWMPoint 51, 202
		LWMPoint 73, 212
		LWMPoint 99, 226
		LWMPoint 99, 255
		LWMPoint 234, 255
		LWMPoint 240, 241
		LWMPoint 244, 208
		LWMPoint 225, 193
		LWMPoint 211, 183
		LWMPoint 197, 174
		LWMPoint 186, 169
		LWMPoint 205, 135
		LWMPoint 226, 96
		LWMPoint 233, 77
		LWMPoint 240, 57
		LWMPoint 255, 29
		LWMPoint 255, 4
		LWMPoint 182, 0
		LWMPoint 95, 10
		LWMPoint 37, 19
		LWMPoint 0, 22
		LWMPoint 0, 90
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 27
	LWMPoly2 18, 0, 1, -9999, 0
		LWMPoint 255, 255
		LWMPoint 255, 247
		LWMPoint 254, 247
		LWMPoint 233, 208
		LWMPoint 211, 169
		LWMPoint 197, 140
		LWMPoint 183, 102
		LWMPoint 205, 54
		LWMPoint 226, 15
		LWMPoint 234, 0
		LWMPoint 99, 0
		LWMPoint 99, 0
		LWMPoint 81, 15
		LWMPoint 67, 5
		LWMPoint 45, 0
		LWMPoint 22, 0
		LWMPoint 0, 12
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 28
	LWMPoly2 12, 0, 1, -9999, 0
		LWMPoint 23, 195
		LWMPoint 37, 205
		LWMPoint 52, 214
		LWMPoint 74, 224
		LWMPoint 95, 234
		LWMPoint 110, 243
		LWMPoint 124, 253
		LWMPoint 126, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 0, 0
		LWMPoint 0, 187
	LWMDataAreaDrawPolygons 2, 3, 1, 5, 29
	LWMPoly2 7, 0, 1, -9999, 0
		LWMPoint 138, 8
		LWMPoint 175, 47
		LWMPoint 212, 85
		LWMPoint 233, 104
		LWMPoint 255, 122
		LWMPoint 255, 0
		LWMPoint 126, 0
	LWMPoly2 16, 0, 1, -9999, 0
		LWMPoint 44, 201
		LWMPoint 67, 182
		LWMPoint 78, 187
		LWMPoint 59, 221
		LWMPoint 40, 255
		LWMPoint 255, 255
		LWMPoint 255, 245
		LWMPoint 240, 231
		LWMPoint 212, 203
		LWMPoint 161, 144
		LWMPoint 110, 85
		LWMPoint 81, 57
		LWMPoint 44, 27
		LWMPoint 23, 18
		LWMPoint 0, 14
		LWMPoint 0, 211
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 30
	LWMPoly2 16, 0, 1, -9999, 0
		LWMPoint 45, 23
		LWMPoint 52, 43
		LWMPoint 67, 72
		LWMPoint 81, 101
		LWMPoint 87, 121
		LWMPoint 95, 140
		LWMPoint 102, 160
		LWMPoint 110, 179
		LWMPoint 117, 198
		LWMPoint 124, 218
		LWMPoint 139, 247
		LWMPoint 143, 255
		LWMPoint 255, 255
		LWMPoint 255, 0
		LWMPoint 40, 0
		LWMPoint 38, 4
	LWMDataAreaDrawPolygons 1, 3, 1, 5, 31
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 154, 20
		LWMPoint 172, 54
		LWMPoint 197, 79
		LWMPoint 219, 98
		LWMPoint 240, 117
		LWMPoint 255, 126
		LWMPoint 255, 0
		LWMPoint 143, 0
	LWMDataAreaDrawPolygons 2, 3, 1, 6, 24
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 29, 200
		LWMPoint 51, 161
		LWMPoint 59, 114
		LWMPoint 44, 84
		LWMPoint 22, 46
		LWMPoint 0, 7
		LWMPoint 0, 6
		LWMPoint 0, 244
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 167, 255
		LWMPoint 159, 249
		LWMPoint 145, 239
		LWMPoint 131, 229
		LWMPoint 109, 220
		LWMPoint 87, 210
		LWMPoint 64, 200
		LWMPoint 32, 224
		LWMPoint 16, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 25
	LWMPoly2 15, 0, 1, -9999, 0
		LWMPoint 36, 216
		LWMPoint 83, 211
		LWMPoint 87, 196
		LWMPoint 108, 158
		LWMPoint 131, 119
		LWMPoint 153, 80
		LWMPoint 175, 42
		LWMPoint 182, 22
		LWMPoint 185, 8
		LWMPoint 174, 4
		LWMPoint 167, 0
		LWMPoint 16, 0
		LWMPoint 14, 3
		LWMPoint 0, 29
		LWMPoint 0, 209
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 26
	LWMPoly2 4, 0, 1, -9999, 0
		LWMPoint 0, 29
		LWMPoint 11, 4
		LWMPoint 0, 4
		LWMPoint 0, 29
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 27
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 3, 255
		LWMPoint 0, 247
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 28
	LWMPoly2 11, 0, 1, -9999, 0
		LWMPoint 144, 255
		LWMPoint 138, 243
		LWMPoint 117, 205
		LWMPoint 94, 167
		LWMPoint 71, 128
		LWMPoint 51, 89
		LWMPoint 30, 50
		LWMPoint 15, 21
		LWMPoint 3, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 2, 3, 1, 6, 29
	LWMPoly2 16, 0, 1, -9999, 0
		LWMPoint 1, 123
		LWMPoint 36, 163
		LWMPoint 72, 192
		LWMPoint 86, 182
		LWMPoint 101, 173
		LWMPoint 115, 163
		LWMPoint 130, 154
		LWMPoint 144, 144
		LWMPoint 159, 134
		LWMPoint 173, 124
		LWMPoint 192, 109
		LWMPoint 181, 66
		LWMPoint 160, 27
		LWMPoint 144, 0
		LWMPoint 0, 0
		LWMPoint 0, 122
	LWMPoly2 3, 0, 1, -9999, 0
		LWMPoint 10, 255
		LWMPoint 0, 245
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 30
	LWMPoly2 14, 0, 1, -9999, 0
		LWMPoint 142, 255
		LWMPoint 159, 237
		LWMPoint 184, 213
		LWMPoint 192, 174
		LWMPoint 174, 159
		LWMPoint 145, 130
		LWMPoint 116, 101
		LWMPoint 87, 72
		LWMPoint 58, 43
		LWMPoint 36, 23
		LWMPoint 14, 4
		LWMPoint 10, 0
		LWMPoint 0, 0
		LWMPoint 0, 255
	LWMDataAreaDrawPolygons 1, 3, 1, 6, 31
	LWMPoly2 9, 0, 1, -9999, 0
		LWMPoint 0, 126
		LWMPoint 22, 117
		LWMPoint 44, 98
		LWMPoint 73, 69
		LWMPoint 101, 40
		LWMPoint 130, 11
		LWMPoint 142, 0
		LWMPoint 0, 0
		LWMPoint 0, 126
	LWMDataAreaDrawPolygons 1, 3, 1, 7, 23
	LWMPoly2 8, 0, 1, -9999, 0
		LWMPoint 180, 193
		LWMPoint 198, 218
		LWMPoint 223, 243
		LWMPoint 252, 213
		LWMPoint 255, 210
		LWMPoint 255, 155
		LWMPoint 183, 155
		LWMPoint 179, 164
	LWMDataAreaDrawPolygons 1, 3, 1, 8, 23
	LWMPoly2 6, 0, 1, -9999, 0
		LWMPoint 26, 184
		LWMPoint 41, 175
		LWMPoint 55, 166
		LWMPoint 66, 155
		LWMPoint 0, 155
		LWMPoint 0, 210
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
