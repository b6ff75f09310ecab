; Clock display: six two-digit items (month, day, year, hour, minute,
; second) on row 25 as one inline block of the fix-layer command list.
        org     $C19A62
        moveq   #0, d6                  ; C19A62 item number
        addq.b  #1, $AC2(a5)            ; C19A64 list lock
        movea.l $ABE(a5), a0            ; C19A68 list end
        clr.l   (a0)+                   ; C19A6C inline block
        move.w  #$7119, d2              ; C19A6E
        move.b  $AD3(a5), d0            ; C19A72
        bsr.w   $C17D34                 ; C19A76
        move.w  #$7179, d2              ; C19A7A
        move.b  $AD4(a5), d0            ; C19A7E
        bsr.w   $C17D34                 ; C19A82
        move.w  #$71D9, d2              ; C19A86
        move.b  $AD2(a5), d0            ; C19A8A
        bsr.w   $C17D34                 ; C19A8E
        move.w  #$7239, d2              ; C19A92
        move.b  $AD6(a5), d0            ; C19A96
        bsr.w   $C17D34                 ; C19A9A
        move.w  #$7299, d2              ; C19A9E
        move.b  $AD7(a5), d0            ; C19AA2
        bsr.w   $C17D34                 ; C19AA6
        move.w  #$72F9, d2              ; C19AAA
        move.b  $AD8(a5), d0            ; C19AAE
        bsr.w   $C17D34                 ; C19AB2
        clr.w   (a0)+                   ; C19AB6 end of the block
        move.l  a0, $ABE(a5)            ; C19AB8
        subq.b  #1, $AC2(a5)            ; C19ABC
        rts                             ; C19AC0
