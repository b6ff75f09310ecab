; Menu item of a setting from 0 to 59 in decimal (backup RAM $D00044):
; button A steps it up, button B down, wrapping; $D00045 := 59 and
; $D00043 marks the value 0; then its line is appended to the fix-layer
; list: the fixed block $C19F92 for 0, else the two digits and "sec".
        org     $C19EF6
        move.b  $A98(a5), d0            ; C19EF6
        andi.b  #$30, d0                ; C19EFA buttons A, B
        bne.s   $C19F02                 ; C19EFE
        rts                             ; C19F00
        move.b  d0, $3A001D.l           ; C19F02 backup RAM unlocked
        moveq   #1, d1                  ; C19F08
        btst    #4, d0                  ; C19F0A
        bne.s   $C19F14                 ; C19F0E
        move.b  #$99, d1                ; C19F10 minus one
        move.b  -$7FBC(a4), d2          ; C19F14
        sub.b   d0, d0                  ; C19F18 X clear
        abcd    d1, d2                  ; C19F1A
        cmpi.b  #$60, d2                ; C19F1C
        bcc.s   $C19F18                 ; C19F20
        move.b  d2, -$7FBC(a4)          ; C19F22
        move.b  #59, -$7FBB(a4)         ; C19F26
        clr.b   -$7FBD(a4)              ; C19F2C
        tst.b   d2                      ; C19F30
        bne.s   $C19F3A                 ; C19F32
        move.b  #1, -$7FBD(a4)          ; C19F34
        addq.b  #1, $AC2(a5)            ; C19F3A list lock
        movea.l $ABE(a5), a0            ; C19F3E
        tst.b   -$7FBD(a4)              ; C19F42
        bne.s   $C19F80                 ; C19F46
        clr.l   (a0)+                   ; C19F48 inline block
        move.w  #3, (a0)+               ; C19F4A
        move.w  #$738E, (a0)+           ; C19F4E
        move.w  #$108, (a0)+            ; C19F52 double-height text
        move.b  -$7FBC(a4), d0          ; C19F56
        jsr     $C183E2.l               ; C19F5A two digits
        move.b  d0, (a0)+               ; C19F60
        move.b  d1, (a0)+               ; C19F62
        move.b  #$20, (a0)+             ; C19F64
        move.b  #$73, (a0)+             ; C19F68 "sec"
        move.b  #$65, (a0)+             ; C19F6C
        move.b  #$63, (a0)+             ; C19F70
        move.b  #$20, (a0)+             ; C19F74
        move.b  #$FF, (a0)+             ; C19F78
        clr.w   (a0)+                   ; C19F7C
        bra.s   $C19F86                 ; C19F7E
        move.l  #$00C19F92, (a0)+       ; C19F80 fixed block for 0
        move.l  a0, $ABE(a5)            ; C19F86
        subq.b  #1, $AC2(a5)            ; C19F8A
        rts                             ; C19F8E
