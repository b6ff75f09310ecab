; Effect object with a random palette group, moved left by 3.5 per frame
; until its x falls below -200.
        org     $05DC1C
        move.w  #$0031, 114(a4)         ; 05DC1C
        move.w  112(a4), d0             ; 05DC22
        add.w   d0, d0                  ; 05DC26
        move.b  d0, 48(a4)              ; 05DC28
        move.b  #2, 49(a4)              ; 05DC2C
        jsr     $2B2C.w                 ; 05DC32 random byte
        andi.w  #1, d0                  ; 05DC36
        move.b  d0, 218(a4)             ; 05DC3A palette group
        jsr     $4130.w                 ; 05DC3E palette request
        move.w  #$FFFF, 46(a4)          ; 05DC42 full size
        move.b  #4, 59(a4)              ; 05DC48
        move.w  #$0190, 24(a4)          ; 05DC4E
        move.w  #$0010, 28(a4)          ; 05DC54
        move.l  #$FFFC8000, 80(a4)      ; 05DC5A -3.5
        move.l  #$0005DC68, (a4)        ; 05DC62
        move.l  80(a4), d0              ; 05DC68
        add.l   d0, 24(a4)              ; 05DC6C
        cmpi.w  #$FF38, 24(a4)          ; 05DC70 -200
        bge.w   $05DDEE                 ; 05DC76
        jmp     $2C2C.w                 ; 05DC7A task free
