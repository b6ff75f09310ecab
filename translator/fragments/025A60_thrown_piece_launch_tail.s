; launch tail of the thrown pieces: gravity, height speed, x speed by the facing, life by the
; parent's side; the vertical motion step ($025A94) becomes the handler and runs at once
        org     $025A60
        move.l  #$00004000, 92(a4)      ; 025A60
        move.w  #2, 88(a4)              ; 025A68
        btst    #0, 49(a4)              ; 025A6E
        beq.s   $025A78                 ; 025A74
        neg.l   d0                      ; 025A76
        move.l  d0, 80(a4)              ; 025A78
        move.w  #30, 210(a4)            ; 025A7C
        move.b  368(a3), d0             ; 025A82
        andi.w  #1, d0                  ; 025A86
        add.w   d0, 210(a4)             ; 025A8A
        move.l  #$00025A94, (a4)        ; 025A8E
        jsr     $2F34.w                 ; 025A94
