; Halves three attribute bytes of column d3 (a zero stays zero, a halved
; value never drops below 1); the first byte is chosen by the distance to the
; other object. Then the value computation.
        org     $012D50
        lea     442(a0), a1             ; 012D50
        move.b  0(a1,d3.w), d4          ; 012D54 distance limit of the column
        lea     269(a0), a0             ; 012D58
        lea     -107(a0,d3.w), a1       ; 012D5C near array
        cmp.w   188(a4), d4             ; 012D60
        bcc.w   $012D6C                 ; 012D64
        lea     43(a0,d3.w), a1         ; 012D68 far array
        move.b  (a1), d0                ; 012D6C
        move.b  -43(a0,d3.w), d1        ; 012D6E
        move.b  107(a0,d3.w), d2        ; 012D72
        move.b  d0, d5                  ; 012D76
        beq.w   $012D84                 ; 012D78
        lsr.b   #1, d5                  ; 012D7C
        bne.w   $012D84                 ; 012D7E
        moveq   #1, d5                  ; 012D82
        move.b  d5, (a1)                ; 012D84
        move.b  d1, d5                  ; 012D86
        beq.w   $012D94                 ; 012D88
        lsr.b   #1, d5                  ; 012D8C
        bne.w   $012D94                 ; 012D8E
        moveq   #1, d5                  ; 012D92
        move.b  d5, -43(a0,d3.w)        ; 012D94
        move.b  d2, d5                  ; 012D98
        beq.w   $012DA6                 ; 012D9A
        lsr.b   #1, d5                  ; 012D9E
        bne.w   $012DA6                 ; 012DA0
        moveq   #1, d5                  ; 012DA4
        move.b  d5, 107(a0,d3.w)        ; 012DA6
        jsr     $012DC4(pc)             ; 012DAA value computation
