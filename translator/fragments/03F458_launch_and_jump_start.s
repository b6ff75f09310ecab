; launch: object checks; bit 6 of byte +212 set: the other fighter's attribute
; checks when its button bit 5 is set, the state-code check; jump start from
; the speed record $03F590 (x speed, gravity, vertical speed) with the variants
; at $03F586, x speed negated for direction bit 0 set, height cleared; then each
; frame x += speed and the vertical motion step
        org     $03F458
        jsr     $1AF72.l                ; 03F458 object checks
        beq.w   $03EF76                 ; 03F45E frame tail
        btst    #6, 212(a4)             ; 03F462
        beq.w   $03EF76                 ; 03F468 frame tail
        movea.l 182(a4), a1             ; 03F46C other fighter
        btst    #5, 420(a1)             ; 03F470 its button pick
        beq.w   $03F486                 ; 03F476
        jsr     $12D00.l                ; 03F47A
        jsr     $146A0.l                ; 03F480
        jsr     $14856.l                ; 03F486 state-code check
        move.l  #$0003F586, 194(a4)     ; 03F48C variant list
        move.l  #$0003F590, 198(a4)     ; 03F494 speed record
        movea.l 198(a4), a0             ; 03F49C
        move.l  (a0), 80(a4)            ; 03F4A0 x speed
        move.l  4(a0), 92(a4)           ; 03F4A4 gravity
        move.l  8(a0), 88(a4)           ; 03F4AA vertical speed
        btst    #0, 300(a4)             ; 03F4B0 launch direction
        beq.w   $03F4BE                 ; 03F4B6
        neg.l   80(a4)                  ; 03F4BA
        clr.l   32(a4)                  ; 03F4BE height
        movea.l 194(a4), a0             ; 03F4C2
        move.w  (a0), 114(a4)           ; 03F4C6 airborne variant
        jsr     $4D50.l                 ; 03F4CA animation step
        move.l  #$0003F4D6, (a4)        ; 03F4D0 airborne handler
        move.l  80(a4), d0              ; 03F4D6 x speed
        add.l   d0, 24(a4)              ; 03F4DA
        jsr     $2F34.l                 ; 03F4DE vertical motion step
