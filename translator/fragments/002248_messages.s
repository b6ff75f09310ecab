; A4 := D2; the visible fix layer is cleared unless Z was set; then one of two
; messages by the play mode.
        org     $002248
        movea.l d2, a4                  ; 002248
        beq.s   print                   ; 00224A
        jsr     $00615E.l               ; 00224C clear the fix layer
print:
        lea     $06C932.l, a0           ; 002252
        cmpi.b  #5, $2842(a5)           ; 002258 play mode
        bne.s   go                      ; 00225E
        lea     $06C95E.l, a0           ; 002260
go:
        jsr     $006570.l               ; 002266 string printer
