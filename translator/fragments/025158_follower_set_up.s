; follower set-up: the spawn offsets, full size, the parent's frame and action
; kept; handler $025192: placement by the parent each frame
        org     $025158
        move.w  #16, 198(a4)            ; 025158
        movea.l 132(a4), a3             ; 02515E
        move.w  24(a4), 194(a4)         ; 025162
        move.w  28(a4), 196(a4)         ; 025168
        move.b  #$FF, 120(a4)           ; 02516E
        move.w  #$FFFF, 46(a4)          ; 025174
        move.w  116(a3), 200(a4)        ; 02517A
        move.w  114(a3), 202(a4)        ; 025180
        move.b  427(a3), 48(a4)         ; 025186
        move.l  #$00025192, (a4)        ; 02518C
        movea.l 132(a4), a3             ; 025192
        move.w  198(a4), d0             ; 025196
        add.w   44(a3), d0              ; 02519A
        move.w  d0, 44(a4)              ; 02519E
        move.b  49(a3), 49(a4)          ; 0251A2
        move.w  194(a4), d0             ; 0251A8
        btst    #0, 49(a3)              ; 0251AC
        beq.s   $0251B6                 ; 0251B2
