; tile-map object from the parameter block at $27C270: set-up, bar rows, scale
; request, then placed at y -96; its handler marks it once the scene count is
; negative and places its parts
        org     $061E0A
        move.w  #$02C0, d0              ; 061E0A
        moveq   #10, d1                 ; 061E0E
        lea     $27C270.l, a0           ; 061E10
        jsr     $6BD2.w                 ; 061E16 set-up from the block
        jsr     $6D82.w                 ; 061E1A bar rows
        move.w  #4, 96(a4)              ; 061E1E
        jsr     $732C.w                 ; 061E24 scale request
        move.w  #$FFA0, 28(a4)          ; 061E28
        move.l  #$00061E60, (a4)        ; 061E2E
        bra.s   $061E60                 ; 061E34
