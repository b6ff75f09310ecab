; drifting child: waits while its parent's action variant is 237 or 238, then drifts by half a
; pixel a frame (x by the parent's side, y upwards) until its y is 480 or less, then ends
        org     $01FDBA
        movea.l 132(a4), a0             ; 01FDBA
        cmpi.w  #237, 114(a0)           ; 01FDBE
        beq.s   $01FD9E                 ; 01FDC4
        cmpi.w  #238, 114(a0)           ; 01FDC6
        beq.s   $01FD9E                 ; 01FDCC
        move.l  #$00008000, 80(a4)      ; 01FDCE
        btst    #0, 368(a0)             ; 01FDD6
        beq.w   $01FDE8                 ; 01FDDC
        move.l  #$FFFF8000, 80(a4)      ; 01FDE0
        move.l  #$FFFF8000, 84(a4)      ; 01FDE8
        move.l  #$0001FDF6, (a4)        ; 01FDF0
        move.l  80(a4), d0              ; 01FDF6
        add.l   d0, 24(a4)              ; 01FDFA
        move.l  84(a4), d0              ; 01FDFE
        add.l   d0, 28(a4)              ; 01FE02
        cmpi.w  #480, 28(a4)            ; 01FE06
        bgt.s   $01FD9E                 ; 01FE0C
        jmp     $2C2C.w                 ; 01FE0E
