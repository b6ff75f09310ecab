; sliding object: braking by $4000 a frame until the speed is no longer
; negative (then a quarter pixel a frame to the left), moving while x is above
; 160; at 160 it stops, raises the scene count and spawns the task $060882
        org     $0607F8
        addi.l  #$00004000, 80(a4)      ; 0607F8 brake
        bmi.s   $060810                 ; 060800
        move.l  #$FFFFC000, 80(a4)      ; 060802
        move.l  #$00060810, (a4)        ; 06080A
        cmpi.w  #160, 24(a4)            ; 060810
        bhi.s   $06081E                 ; 060816
        clr.l   80(a4)                  ; 060818
        bra.s   $06082A                 ; 06081C
        move.l  80(a4), d0              ; 06081E
        add.l   d0, 24(a4)              ; 060822
        bra.w   $05DDEE                 ; 060826 animate and display
        move.w  #160, 24(a4)            ; 06082A
        addq.w  #1, $5D2(a5)            ; 060830 scene count
        move.w  #$E000, d0              ; 060834
        lea     $060882(pc), a0         ; 060838
        jsr     $2BB8.w                 ; 06083C task allocator
