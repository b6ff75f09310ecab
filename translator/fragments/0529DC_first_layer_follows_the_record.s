; the first layer follows this record: edge tracking, palette request, then
; the scale bytes and the screen position from the record
        org     $0529DC
        jsr     $2566.w                 ; 0529DC
        beq.s   $0529EC                 ; 0529E0
        andi.b  #$F5, $2785(a5)         ; 0529E2
        move.l  54(a4), (a4)            ; 0529E8 kept handler
        jsr     $769E.w                 ; 0529EC edge tracking
        jsr     $732C.w                 ; 0529F0
        jsr     $6E4C.w                 ; 0529F4
        move.b  46(a4), $309E(a5)       ; 0529F8
        move.b  47(a4), $30A6(a5)       ; 0529FE
        move.w  24(a4), $307E(a5)       ; 052A04 from $052A06: ORI.B #$7E,(A0)+
        move.w  28(a4), d0              ; 052A0A
        sub.w   32(a4), d0              ; 052A0E
        move.w  d0, $308E(a5)           ; 052A12 screen top
        rts                             ; 052A16
