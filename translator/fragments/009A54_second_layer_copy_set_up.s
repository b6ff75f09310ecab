; background layer writer, second layer: its two group addresses swapped, the
; words of its list sent to the sprite control words from $8200 on
        org     $009A54
        move.w  $3076(a5), d0           ; 009A54
        move.w  $3074(a5), $3076(a5)    ; 009A58 its last word read from $009A5C as MOVEA.W 64(A6,D3.L),A0
        move.w  d0, $3074(a5)           ; 009A5E
        lsr.w   #6, d0                  ; 009A62
        move.w  $3078(a5), d3           ; 009A64
        lea     $2F6A(a5), a0           ; 009A68
        move.w  d0, d2                  ; 009A6C
        addi.w  #$8200, d2              ; 009A6E
        move.w  d2, (a1)                ; 009A72 VRAM address
        bsr.w   $0095EE                 ; 009A74
