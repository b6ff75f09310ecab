; every fourth call: a column block appended to the system fix-layer list and
; the column moved on
        org     $C1811A
        addq.w  #1, $9DC(a5)            ; C1811A
        move.w  $9DC(a5), d0            ; C1811E
        andi.w  #3, d0                  ; C18122
        bne.w   $C1818C                 ; C18126
        addq.b  #1, $AC2(a5)            ; C1812A list lock
        movea.l $ABE(a5), a0            ; C1812E list end
        clr.l   (a0)+                   ; C18132
        move.l  #$03010002, (a0)+       ; C18134
        move.w  #$0102, (a0)+           ; C1813A
        move.w  #3, (a0)+               ; C1813E
        move.w  $9E0(a5), (a0)+         ; C18142
        move.w  #4, (a0)+               ; C18146
        move.l  $9E2(a5), (a0)+         ; C1814A
        clr.w   (a0)+                   ; C1814E
        move.l  a0, $ABE(a5)            ; C18150
        subq.b  #1, $AC2(a5)            ; C18154
        addq.l  #4, $9E2(a5)            ; C18158
        addi.w  #$20, $9E0(a5)          ; C1815C next column
        addq.w  #1, $9DE(a5)            ; C18162
        move.w  $9DE(a5), d0            ; C18166
        cmpi.w  #15, d0                 ; C1816A
        bne.s   $C18176                 ; C1816E
        move.w  #$7192, $9E0(a5)        ; C18170
        move.w  $9DE(a5), d0            ; C18176
        cmpi.w  #$20, d0                ; C1817A
        bne.s   $C1818C                 ; C1817E
        move.w  #6, $9D8(a5)            ; C18180
        move.w  #$14, $9DC(a5)          ; C18186
        rts                             ; C1818C
