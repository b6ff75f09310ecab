; one-shot effect: the routine of table $01704C chosen by byte +306 (a multiple
; of 16) runs once; the byte is cleared first
        org     $017032
        moveq   #0, d0                  ; 017032
        move.b  306(a4), d0             ; 017034
        clr.b   306(a4)                 ; 017038
        lsr.w   #2, d0                  ; 01703C
        lea     $01704C(pc), a0         ; 01703E
        nop                             ; 017042
        movea.l 0(a0,d0.w), a0          ; 017044
        jsr     (a0)                    ; 017048
