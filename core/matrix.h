#pragma once

#include <QMetaType>
#include <QString>

// Three-element vectors and a small dense-matrix library over storage that the
// caller owns. Nothing here allocates. Operations that build a matrix return 1
// on success and 0 on failure; a failure also sets the process-wide matrix
// error code, which keeps the last failure until another replaces it.

// ECEF (x, y, z), ENU (east, north, up) or geodetic (latitude, longitude, height).
struct Vector3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

Q_DECLARE_METATYPE(Vector3)

void vec3Zero(Vector3& v);
void vec3Set(Vector3& v, double x, double y, double z);
void vec3Copy(Vector3& out, const Vector3& a);
void vec3Add(Vector3& out, const Vector3& a, const Vector3& b);
void vec3Sub(Vector3& out, const Vector3& a, const Vector3& b);
void vec3Negate(Vector3& out, const Vector3& a);
void vec3Scale(Vector3& out, const Vector3& a, double s);
double vec3Dot(const Vector3& a, const Vector3& b);
void vec3Cross(Vector3& out, const Vector3& a, const Vector3& b);
double vec3DistanceSquared(const Vector3& a, const Vector3& b);
// Equal points give components that are not a number.
void vec3UnitFromTo(Vector3& out, const Vector3& a, const Vector3& b);

// Row-major view of caller storage: element (i, j) is data[i * cols + j].
struct Matrix
{
    double* data = nullptr;
    int rows = 0;
    int cols = 0;
    int capacity = 0; // number of doubles that data can hold
};

enum MatrixError {
    MATRIX_ERROR_DIMENSION = 0,
    MATRIX_ERROR_IN_OUT = 1,
    MATRIX_ERROR_INDEX = 2,
    MATRIX_ERROR_SPACE = 3,
    MATRIX_ERROR_MAX_DIMENSION = 4,
    MATRIX_ERROR_NOT_POSITIVE_DEFINITE = 5,
    MATRIX_ERROR_SINGULAR = 6,
};

// Largest dimension of the operations that need work space of their own
// (determinant, inverses, estimation steps).
constexpr int kMatrixMaxDimension = 30;

int matrixErrorCode();
QString matrixErrorText();

void matrixInit(Matrix& m, double* storage, int rows, int cols);
double* matrixElement(const Matrix& m, int i, int j);
int matrixResize(Matrix& m, int rows, int cols);
int matrixZeros(Matrix& m, int rows, int cols);
int matrixIdentity(Matrix& m, int n);
int matrixFromDiagonal(Matrix& m, const double* values, int n);
int matrixFromArray(Matrix& m, const double* values, int rows, int cols);
void matrixToArray(double* array, const Matrix& a);
int matrixDiagonal(double* array, const Matrix& a);
int matrixCopy(Matrix& out, const Matrix& a);
int matrixTranspose(Matrix& out, const Matrix& a);
int matrixAdd(Matrix& out, const Matrix& a, const Matrix& b);
int matrixSub(Matrix& out, const Matrix& a, const Matrix& b);
int matrixScale(Matrix& out, const Matrix& a, double s);
int matrixIdentityMinus(Matrix& out, const Matrix& a);
int matrixMul(Matrix& out, const Matrix& a, const Matrix& b);
int matrixMulTransB(Matrix& out, const Matrix& a, const Matrix& b);
int matrixMulTransA(Matrix& out, const Matrix& a, const Matrix& b);
// out = A B Aᵀ
int matrixCongruence(Matrix& out, const Matrix& a, const Matrix& b);
double matrixSumOfSquares(const Matrix& a);
double matrixTrace(const Matrix& a, int n);
int matrixSubBlock(Matrix& out, const Matrix& a, int r0, int r1, int c0, int c1);
// A null index array selects every row (or column) in order.
int matrixSelect(Matrix& out, const Matrix& a, const int* rowIndices, int nRows,
                 const int* colIndices, int nCols);
int matrixSetBlock(Matrix& dst, const Matrix& src, int r0, int c0);
int matrixHConcat(Matrix& out, const Matrix& a, const Matrix& b);
int matrixVConcat(Matrix& out, const Matrix& a, const Matrix& b);
int matrixBlockDiagonal(Matrix& out, const Matrix& a, const Matrix& b);

// P A = L U in one matrix (U on and above the diagonal, the multipliers of the
// unit lower L below). A permutation array of n entries selects partial
// pivoting; permutation[i] is then the row of A that became row i.
int matrixLu(Matrix& out, int* permutation, const Matrix& a);
double matrixDeterminant(const Matrix& a);
int matrixInverse(Matrix& out, const Matrix& a);
int matrixInverseUnpivoted(Matrix& out, const Matrix& a);
// A = L D Lᵀ, L unit lower-triangular.
int matrixLdl(Matrix& l, Matrix& d, const Matrix& a);
// A = Uᵀ D U, U unit lower-triangular, D on the diagonal of W.
int matrixUdFactor(Matrix& u, Matrix& w, const Matrix& a);

// N = (Aᵀ W A)⁻¹, G = N Aᵀ W, x = G y.
int leastSquares(Matrix& x, Matrix& n, Matrix& g, const Matrix& a, const Matrix& y,
                 const Matrix& w);
// K = P Hᵀ (H P Hᵀ + R)⁻¹, x += K v, P = (I − K H) P.
int kalmanUpdate(Matrix& x, Matrix& p, Matrix& k, const Matrix& v, const Matrix& r,
                 const Matrix& h);
// One scalar measurement with the 1-row h: s = h P hᵀ + r, K = P hᵀ / s,
// x += K v, P −= K h P. Only the columns where h is not 0 take part.
int scalarUpdate(Matrix& x, Matrix& p, double& s, double v, double r, const Matrix& h);
// P = (I − K H) P (I − K H)ᵀ + K R Kᵀ.
int josephUpdate(Matrix& p, const Matrix& k, const Matrix& h, const Matrix& r);
