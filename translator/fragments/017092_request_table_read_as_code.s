; word table of sound request numbers read as code (word ORs into memory by
; A0, A2, A5, A7 and A1; the last takes the load of $6A at $0170AA as its
; immediate), then the real request choice: $6B when the byte +307 is above 1
; (unsigned), else $6A
        org     $017092
        .word   $0060, $0061            ; 017092 ori.w #$61,-(a0)
        .word   $0068, $0062, $0063     ; 017096 ori.w #$62,$63(a0)
        .word   $0062, $0064            ; 01709C ori.w #$64,-(a2)
        .word   $0065, $0066            ; 0170A0 ori.w #$66,-(a5)
        .word   $0067, $0068            ; 0170A4 ori.w #$68,-(a7)
        .word   $0069                   ; 0170A8 ori.w #$303C,$6A(a1) with the next two words
        move.w  #$006A, d0              ; 0170AA
        cmpi.b  #1, 307(a4)             ; 0170AE
        bls.w   $0170BC                 ; 0170B4
        move.w  #$006B, d0              ; 0170B8
        jsr     $006AA8.l               ; 0170BC sound request
