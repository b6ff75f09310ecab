; Banner task start: object set-up from the block $0738AE, its list pointer,
; y and display word, then the 20 by 32 fix-layer rectangle at its tile-map
; address is cleared.
        org     $01E7B4
        move.w  #$2180, d0              ; 01E7B4
        moveq   #20, d1                 ; 01E7B8
        lea     $0738AE.l, a0           ; 01E7BA
        jsr     $6B38.w                 ; 01E7C0
        move.l  #$002229CA, 202(a4)     ; 01E7C4
        move.l  #$FF800000, 28(a4)      ; 01E7CC
        move.w  #5, 96(a4)              ; 01E7D4
        moveq   #0, d0                  ; 01E7DA
        move.w  112(a4), d0             ; 01E7DC
        moveq   #19, d1                 ; 01E7E0
        moveq   #31, d2                 ; 01E7E2
        bsr.w   $01EB78                 ; 01E7E4
