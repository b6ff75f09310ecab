; launch: object checks, then (bit 6 of byte +212 set) the points award and the
; other fighter's attribute and state-code checks; jump start from the speed
; record $040F8A (x speed, gravity, vertical speed, speed fraction) with the
; variants at $040F80; then each frame the x speed scaled by the fraction
        org     $040E38
        jsr     $1AF72.l                ; 040E38 object checks
        beq.w   $03FBE8                 ; 040E3E frame tail
        btst    #6, 212(a4)             ; 040E42
        beq.w   $03FBE8                 ; 040E48 frame tail
        jsr     $145B2.l                ; 040E4C points award
        jsr     $12D00.l                ; 040E52
        jsr     $146A0.l                ; 040E58
        jsr     $14856.l                ; 040E5E state-code check
        move.l  #$00040F80, 194(a4)     ; 040E64 variant list
        move.l  #$00040F8A, 198(a4)     ; 040E6C speed record
        movea.l 198(a4), a0             ; 040E74
        move.l  (a0), 80(a4)            ; 040E78 x speed
        move.l  4(a0), 92(a4)           ; 040E7C gravity
        move.l  8(a0), 88(a4)           ; 040E82 vertical speed
        move.w  16(a0), 84(a4)          ; 040E88 speed fraction
        btst    #0, 300(a4)             ; 040E8E launch direction
        bne.w   $040E9C                 ; 040E94
        neg.l   80(a4)                  ; 040E98
        movea.l 194(a4), a0             ; 040E9C
        move.w  (a0), 114(a4)           ; 040EA0 airborne variant
        jsr     $4D50.l                 ; 040EA4 animation step
        move.l  #$00040EB0, (a4)        ; 040EAA airborne handler
        move.l  80(a4), d0              ; 040EB0 x speed
        move.w  84(a4), d1              ; 040EB4 speed fraction
        jsr     $2DF4.l                 ; 040EB8 fixed-point product
