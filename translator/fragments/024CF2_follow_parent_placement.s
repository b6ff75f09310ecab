; placement on the parent: display key and y added, facing copied, x offset
; mirrored with the parent's facing, height copied, animation restart, full size
        org     $024CF2
        movea.l 132(a4), a3             ; 024CF2
        move.w  44(a3), d0              ; 024CF6
        add.w   d0, 44(a4)              ; 024CFA
        move.b  49(a3), 49(a4)          ; 024CFE
        move.w  24(a4), d0              ; 024D04
        btst    #0, 49(a3)              ; 024D08
        beq.s   $024D12                 ; 024D0E
        neg.w   d0                      ; 024D10
        add.w   24(a3), d0              ; 024D12
        move.w  d0, 24(a4)              ; 024D16
        move.w  28(a3), d0              ; 024D1A
        add.w   d0, 28(a4)              ; 024D1E
        move.w  32(a3), 32(a4)          ; 024D22
        move.b  #$FF, 120(a4)           ; 024D28
        move.w  #$FFFF, 46(a4)          ; 024D2E
