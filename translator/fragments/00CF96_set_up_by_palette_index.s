; Set-up from one of two parameter blocks by the palette index (8 or not),
; then the shared jump to the drawing of the state before.
        org     $00CF96
        cmpi.b  #8, 48(a4)              ; 00CF96
        beq.w   $00D010                 ; 00CF9C
        bra.w   $00D040                 ; 00CFA0
        jmp     $6E4C.w                 ; 00CFA4
