; slide at a quarter pixel per frame to the left until x 160; then the
; scene counter and the next task
        org     $060802
        move.l  #$FFFFC000, $50(a4)     ; 060802
        move.l  #$00060810, (a4)        ; 06080A
        cmpi.w  #160, 24(a4)            ; 060810
        bls.w   $060826                 ; 060816
        move.l  80(a4), d0              ; 06081A
        add.l   d0, 24(a4)              ; 06081E
        bra.w   $05DDEE                 ; 060822
        clr.l   80(a4)                  ; 060826
        move.w  #160, 24(a4)            ; 06082A
        addq.w  #1, $5D2(a5)            ; 060830
        move.w  #$E000, d0              ; 060834
        lea     $060882(pc), a0         ; 060838
        jsr     $2BB8.w                 ; 06083C
