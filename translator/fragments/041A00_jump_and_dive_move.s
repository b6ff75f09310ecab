; jump-and-dive special move: set-up words, speeds from the launch helper,
; the take-off animation, rise and fall under gravity, the dive at the kept
; speeds without gravity, the landing and the wait for the animation's end
        org     $041A00
        move.w  #$0090, 212(a4)         ; 041A00
        move.w  #$0091, $D6(a4)         ; 041A06
        move.w  #$0092, 216(a4)         ; 041A0C
        move.w  #$0094, 194(a4)         ; 041A12
        move.w  #$0094, 196(a4)         ; 041A18
        move.l  #$00040000, 80(a4)      ; 041A1E
        swap    d1                      ; 041A26
        move.l  #$00090000, d0          ; 041A28
        jsr     $00002DB6.l             ; 041A2E launch speeds
        btst    #0, 49(a4)              ; 041A34
        bne.w   $041A44                 ; 041A3A
        neg.l   80(a4)                  ; 041A3E
        neg.l   d4                      ; 041A42
        move.l  d4, 198(a4)             ; 041A44
        neg.l   d5                      ; 041A48
        move.l  d5, 202(a4)             ; 041A4A
        move.w  210(a4), 114(a4)        ; 041A4E
        jsr     $00004D50.l             ; 041A54 animation step
        move.l  #$00041A60, (a4)        ; 041A5A
        tst.b   124(a4)                 ; 041A60
        bpl.w   $0411F0                 ; 041A64
        move.w  #$008E, d0              ; 041A68
        jsr     $6AA8.w                 ; 041A6C request
        move.w  212(a4), 114(a4)        ; 041A70
        jsr     $00004D50.l             ; 041A76
        move.l  #$00041A82, (a4)        ; 041A7C
        jsr     $00012CB0.l             ; 041A82 attributes
        move.l  80(a4), d0              ; 041A88
        add.l   d0, 24(a4)              ; 041A8C
        jsr     $00002F34.l             ; 041A90 vertical motion
        tst.w   d1                      ; 041A96
        bpl.w   $0411F0                 ; 041A98
        move.w  #$007E, 246(a4)         ; 041A9C
        move.w  #$04E8, d0              ; 041AA2
        jsr     $6AA8.w                 ; 041AA6 request
        andi.b  #$7F, 225(a4)           ; 041AAA
        move.l  198(a4), 80(a4)         ; 041AB0
        move.l  202(a4), 88(a4)         ; 041AB6
        clr.l   92(a4)                  ; 041ABC
        move.w  $D6(a4), 114(a4)        ; 041AC0
        jsr     $00004D50.l             ; 041AC6
        move.l  #$00041AD2, (a4)        ; 041ACC
        tst.b   225(a4)                 ; 041AD2
        bpl.w   $041AF2                 ; 041AD6
        move.w  194(a4), 196(a4)        ; 041ADA
        move.w  216(a4), 114(a4)        ; 041AE0
        jsr     $00004D50.l             ; 041AE6
        move.l  #$00041AF2, (a4)        ; 041AEC
        jsr     $00012CB0.l             ; 041AF2 attributes
        move.l  80(a4), d0              ; 041AF8
        add.l   d0, 24(a4)              ; 041AFC
        jsr     $00002F34.l             ; 041B00 vertical motion
        bne.w   $0411F0                 ; 041B06
        jsr     $00010C04.l             ; 041B0A landing
        move.w  #$005E, 246(a4)         ; 041B10
        move.w  196(a4), 114(a4)        ; 041B16
        jsr     $00004D50.l             ; 041B1C
        move.l  #$00041B28, (a4)        ; 041B22
        tst.b   124(a4)                 ; 041B28
        bpl.w   $0411F0                 ; 041B2C
        jmp     $0001ADE2.l             ; 041B30 idle
