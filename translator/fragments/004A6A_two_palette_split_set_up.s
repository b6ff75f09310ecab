; per-record fade set-up: for the next pair of palette numbers, the source
; record (its target word skipped) and the target record (its target word
; copied); a negative list word ends both buffers; the first colour split
        org     $004A6A
        lea     274(a4), a3             ; 004A6A
        tst.w   (a0)                    ; 004A6E
        bmi.w   $004AD6                 ; 004A70
        lea     $00200002.l, a6         ; 004A74
        moveq   #0, d0                  ; 004A7A
        move.w  (a0)+, d0               ; 004A7C
        lsl.l   #5, d0                  ; 004A7E
        adda.l  d0, a6                  ; 004A80
        addq.l  #2, a6                  ; 004A82
        move.w  (a0)+, (a2)             ; 004A84
        move.l  a6, $6008(a5)           ; 004A86
        movea.l #$00200002, a6          ; 004A8A
        moveq   #0, d0                  ; 004A90
        move.w  (a1)+, d0               ; 004A92
        lsl.l   #5, d0                  ; 004A94
        adda.l  d0, a6                  ; 004A96
        move.w  (a6)+, (a3)             ; 004A98
        move.l  a6, $600C(a5)           ; 004A9A
        addq.l  #3, a2                  ; 004A9E
        addq.l  #3, a3                  ; 004AA0
        moveq   #14, d6                 ; 004AA2
        movea.l $6008(a5), a6           ; 004AA4
        move.b  (a6), d4                ; 004AA8
        move.w  (a6)+, d3               ; 004AAA
        move.l  a6, $6008(a5)           ; 004AAC
        bsr.w   $0044EC                 ; 004AB0
